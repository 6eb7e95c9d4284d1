// Writes the device simulator's power-on image: a parameter model is made and reset to its
// power-on defaults, exactly as the editor's is, and every value it holds (each parameter of each
// element on each channel the device's messages can name, with its address on the wire) and the
// current-data images of the synchronised libraries and the effect library's factory programs go into a C++ source for
// the simulator, with every parameter the device's messages can name: its channels and the range its description gives,
// and where each value lies in the current-data records of the setup memory, the program change table and the
// scene memory's current scene.
// So the simulator starts as a device fresh from power-on, in step with the model at every rebuild.
//
//   tovra-simimage OUTPUT.cpp
#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/accessors/SceneMemoryAccessor.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/CAppServer.h"
#include "memAPI2/CElement.h"
#include "memAPI2/CElementDescParser.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/ElementDesc.h"
#include "memAPI2/ElementDescTables.h"
#include "memAPI2/collections/CCollectionBase.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/library/EffectLibraryTables.h"
#include "memAPI2/library/LibraryKinds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kWireChannels = 128;  // a channel byte of the device's messages
constexpr int kCurrentDataIndex = 256;  // the wire index of current (edit) data
constexpr char kEffectLibraryLetter = 'E';  // the effect library's bulk category letter

struct Value {
  int base, element, param, channel;
  long value;
};

// A parameter of an element the device's messages can name: the element's channels there and the
// range its element description gives the value.
struct HeldParam {
  int element, param, channels;
  long minimum, maximum;
};

struct Image {
  char letter;
  int index;
  QByteArray bytes;
};

// Where a value the device's messages can name lies in a current-data record of a collection.
struct Field {
  char letter;
  int index;
  int base, element, param, channel;
  quint32 offset, bit, width;
  bool isSigned;
};

void pumpUntil(const std::function<bool()>& done)
{
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 30000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QString bytesLiteral(const QByteArray& bytes)
{
  QString s;
  for (int i = 0; i < bytes.size(); ++i) {
    if (i % 24 == 0)
      s += QLatin1String("\n    \"");
    s += QStringLiteral("\\x%1").arg(quint8(bytes[i]), 2, 16, QLatin1Char('0'));
    if (i % 24 == 23 || i + 1 == bytes.size())
      s += QLatin1Char('"');
  }
  return s;
}

// Every value of the power-on model the device's messages can name, and the range of each such
// parameter.
void collectValues(TMemAPI& server, const CElementDescParser& descriptions, std::vector<Value>& values,
                   std::vector<HeldParam>& held)
{
  for (unsigned long e = 0; e < server.getNumElements(); ++e) {
    const unsigned long params = server.getNumParams(e);
    const unsigned long channels = std::min<unsigned long>(server.getNumChannels(e), kWireChannels);
    for (unsigned long p = 0; p < params; ++p) {
      NS_LookupUtility::element_s address{};
      if (!server.getLibBaseInfo(e, p, address))
        continue;
      // By element number: the device's messages name an element by its index from the first
      // library base, whose first element is element 0.
      if (e < descriptions.GetNumElementDesc()) {
        const quint8* desc = descriptions.GetIndElementDescPtr(quint32(e));
        if (p < ElementDescParams(desc)) {
          const ParamDesc& range = gParamDesc[ElementDescRecordOf(desc, quint32(p))];
          held.push_back({int(e), int(p), int(channels), range.minimum, range.maximum});
        }
      }
      for (unsigned long c = 0; c < channels; ++c) {
        const long v = server.getIndParamDirectMemAPI(e, p, int(c));
        if (v != 0)
          values.push_back({address.libraryBase, address.elementIndex, address.valueIndex, int(c), v});
      }
    }
  }
}

// The current-data images of the synchronised libraries.
void collectCurrentData(TMemAPI& server, std::vector<Image>& images)
{
  for (TLibraryInfo* info : server.libMapper(false)) {
    TGetSetDataInterface* accessor = info->accessor();
    if (!accessor)
      continue;
    for (const TIndexRange* range = info->m_editRangeVector; range && range->m_start >= 0; ++range) {
      if (range->m_start < kCurrentDataIndex || range->m_start == TIndexRange::kAlternativeStart)
        continue;
      for (int index = range->m_start; index <= range->m_end; ++index) {
        const bool edit = !info->setDataCase(*range);
        const auto libNo = quint16(info->normalize(index));
        unsigned long size = accessor->getDataInfo(edit, libNo, quint16(range->m_start));
        if (size == 0)
          continue;
        QByteArray bytes(qsizetype(size), '\0');
        if (accessor->getData(edit, libNo, quint16(info->moduleIndex(index)), bytes.data(), size,
                              quint16(range->m_start), true) < 0)
          continue;
        bytes.truncate(qsizetype(size));
        images.push_back({char(info->libraryIdentifier()), index, bytes});
      }
    }
  }
}

// The collection whose record is the current data of a synchronised library that the device makes
// from its values: the setup memory's and the program change table's, and the scene memory, whose
// current scene is the record of its current-scene image; none for the others.
CCollectionBase* valueRecordCollection(TMemAPI& server, TLibraryInfo& info, char sceneLetter)
{
  const char letter = char(info.libraryIdentifier());
  if (letter == 'S' || letter == 'P')
    return server.collection()[info.libKind()];
  return letter == sceneLetter ? server.library()[kLibScene] : nullptr;
}

// The letter of the scene memory's library (its current scene travels compressed as a stored scene).
char sceneLetter(TMemAPI& server)
{
  for (TLibraryInfo* info : server.libMapper(false))
    if (dynamic_cast<TSceneMemoryAccessor*>(info->accessor()))
      return char(info->libraryIdentifier());
  return 0;
}

// The fields of the current-data records of the setup memory, the program change table and the
// scene memory: every value of the record's layout (rows the record stores) that a device message
// can name, where it lies and how wide it is, so that the device can make the record from its
// values and take its values from a record.
void collectFields(TMemAPI& server, std::vector<Field>& fields)
{
  const char scene = sceneLetter(server);
  for (TLibraryInfo* info : server.libMapper(false)) {
    const char letter = char(info->libraryIdentifier());
    CCollectionBase* collection = valueRecordCollection(server, *info, scene);
    const ElementTable* table = collection ? collection->TableOfVersion(collection->GetCurrentVersion()) : nullptr;
    if (!table)
      continue;
    for (quint32 i = 0; i < table->numEntries; ++i) {
      const ElementTableEntry& row = table->entries[i];
      if ((row.flags & (kFieldSaved | kFieldDelivered)) == 0 || row.element == MemElem::kSceneVersion ||
          row.element == MemElem::kSceneCheckSum)
        continue;
      CElement* element = server.mixer()->GetElement(row.element);
      if (!element)
        continue;
      const quint32 channels = std::min<quint32>(row.channels, element->GetNumChannels());
      for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
        NS_LookupUtility::element_s address{};
        if (!server.getLibBaseInfo(row.element, p, address))
          continue;
        const quint32 kind = element->GetIndParamKind(p);
        for (quint32 c = 0; c < channels && c < quint32(kWireChannels); ++c) {
          quint32 offset = 0, bit = 0, count = 0;
          if (collection->GetIndParamOffset(table, row.element, quint16(p), quint16(c), &offset, &bit, &count) != 0)
            continue;
          fields.push_back({letter, kCurrentDataIndex, address.libraryBase, address.elementIndex, address.valueIndex,
                            int(c), offset, bit, kind & ~kKindSignedFlag, (kind & kKindSignedFlag) != 0});
        }
      }
    }
  }
}

// The effect library's entries that hold a program at power-on (the factory programs), by the
// editor's entry number.
void collectFactoryPrograms(TMemAPI& server, std::vector<Image>& images)
{
  CLibraryBase* effects = server.library()[kLibEffect];
  const quint32 entries = effects ? effects->GetNumLibrary() : 0;
  for (quint32 n = 1; n < entries && n < quint32(kCurrentDataIndex); ++n) {
    if (!server.hasValidData(kLibEffect, quint16(n)))
      continue;
    QByteArray bytes(int(kEffectRecordBytes), '\0');
    if (server.getData(kLibEffect, quint16(n), bytes.data(), kEffectRecordBytes) < 0)
      continue;
    images.push_back({kEffectLibraryLetter, int(n), bytes});
  }
}

// The simulator's source of the image; false when it cannot be written.
bool writeImage(const QString& output, const std::vector<Value>& values, const std::vector<HeldParam>& held,
                const std::vector<Image>& images, const std::vector<Field>& fields, char scene)
{
  QSaveFile file(output);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    return false;
  QTextStream out(&file);
  out << "// Made by tovra-simimage from the parameter model's power-on reset; do not edit.\n"
      << "#include \"SimulatorPowerOnImage.h\"\n\n"
      << "namespace SimulatorPowerOnImage {\n\n"
      << "const Value kValues[] = {\n";
  for (const Value& v : values)
    out << "    {" << v.base << ", " << v.element << ", " << v.param << ", " << v.channel << ", " << v.value << "},\n";
  out << "};\nconst int kValueCount = " << values.size() << ";\n\n";
  out << "const Param kParams[] = {\n";
  for (const HeldParam& p : held)
    out << "    {" << p.element << ", " << p.param << ", " << p.channels << ", " << p.minimum << ", " << p.maximum
        << "},\n";
  if (held.empty())
    out << "    {0, 0, 0, 0, 0},\n";
  out << "};\nconst int kParamCount = " << held.size() << ";\n\n";
  out << "const Image kImages[] = {\n";
  for (const Image& i : images)
    out << "    {'" << i.letter << "', " << i.index << ", " << i.bytes.size() << "," << bytesLiteral(i.bytes) << "},\n";
  if (images.empty())
    out << "    {0, 0, 0, \"\"},\n";
  out << "};\nconst int kImageCount = " << images.size() << ";\n\n";
  out << "const Field kFields[] = {\n";
  for (const Field& f : fields)
    out << "    {'" << f.letter << "', " << f.index << ", " << f.base << ", " << f.element << ", " << f.param << ", "
        << f.channel << ", " << f.offset << ", " << f.bit << ", " << f.width << ", " << (f.isSigned ? "true" : "false")
        << "},\n";
  if (fields.empty())
    out << "    {0, 0, 0, 0, 0, 0, 0, 0, 0, false},\n";
  out << "};\nconst int kFieldCount = " << fields.size() << ";\n\n";
  out << "const char kSceneLetter = '" << scene << "';\n\n}  // namespace SimulatorPowerOnImage\n";
  out.flush();
  return file.commit();
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: tovra-simimage OUTPUT.cpp\n");
    return 2;
  }
  const QString output = QString::fromLocal8Bit(argv[1]);
  CAppServer* app = CAppServer::Instance();
  NS_Utilities::setGuiThread(QThread::currentThread());
  std::vector<Value> values;
  std::vector<Image> images;
  std::vector<HeldParam> held;
  std::vector<Field> fields;
  char scene = 0;
  const CElementDescParser descriptions(gElementDescData);
  {
    std::unique_ptr<TMemAPI> server(static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr)));
    pumpUntil([&] { return server->memApiTaskObject() != nullptr; });
    collectValues(*server, descriptions, values, held);
    collectCurrentData(*server, images);
    collectFactoryPrograms(*server, images);
    collectFields(*server, fields);
    scene = sceneLetter(*server);
    server->requestTermination();
  }
  app->release();

  if (!writeImage(output, values, held, images, fields, scene)) {
    std::fprintf(stderr, "tovra-simimage: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
