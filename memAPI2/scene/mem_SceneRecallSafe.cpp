#include "scene/mem_SceneRecallSafe.h"

// Until the scene parameters are classified by module kind and class, no value is held back: a
// recall delivers the whole scene.
quint8 mem_SceneRecallSafe(CElement**, quint32, quint32, quint32, qint32, quint32) { return 1; }
