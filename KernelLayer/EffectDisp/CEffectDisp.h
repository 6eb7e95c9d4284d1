// The effect display engine: turns the words of the effect element (87) into the names, values,
// ranges, defaults, texts and control kinds of the effect editor's display positions. It keeps no
// data of its own and takes no lock; callers hold the device server's lock.
#pragma once
#include "EffectDisp/fx_types.h"

class CElement;

class CEffectDisp {
public:
    CEffectDisp() = default;
    virtual ~CEffectDisp();
    CEffectDisp(const CEffectDisp&) = delete;
    CEffectDisp& operator=(const CEffectDisp&) = delete;

    virtual void Initialize(CElement** elements);
    // Positions above 63 are sub-page positions; with 0x0800 the status is also kept in status.
    virtual quint32 GetParam(int unit, int position, FX_PRMINFO* info, unsigned long mask);

    virtual quint32 GetMainParam(int unit, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetSubParam(int unit, int position, FX_PRMINFO* info, int mask);

    // Sub-page members: (unit, type, position or index within the member's group, info, mask).
    virtual quint32 GetMixBalData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetBypassData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetBPMData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetMIDIClkData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetTapData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetFreezeData(int unit, quint8 type, int index, FX_PRMINFO* info, int mask);
    virtual quint32 GetRevCtrlData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetRevPanData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetPanTrgData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetPanResetData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetDynSoloData(int unit, quint8 type, int index, FX_PRMINFO* info, int mask);
    virtual quint32 GetGRMetData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetStGRMetData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetDualGRMetData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetGRSelData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetSwtEQFlatData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetSwtEQAlgoTypeData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
    virtual quint32 GetSwtEQCurveData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);

    // Loads the unit's 32 stored words, type, bypass, BPM, mix and utility from element 87.
    virtual quint32 SetPrmBuf(int unit, FX_PRM* prm);

    // Per parameter offset of a type.
    virtual quint32 GetDispPrmName(int type, int offset, signed char* name);
    virtual quint32 GetDispPrmData(int offset, FX_PRM* prm, signed char* text);
    virtual quint32 GetDispPrmMax(int type, int offset, long* max);
    virtual quint32 GetDispPrmValue(int offset, FX_PRM* prm, long* value);

    CElement** elements() const { return m_elements; }

protected:
    // The unit's effect type, 255 when the unit or its element does not exist.
    quint8 unitType(int unit) const;
    qint32 read(quint32 element, quint32 param, quint32 channel) const;

private:
    // A member's frame: fxType first, then the answer for a type the position does not belong to.
    struct SubAddress {
        quint32 element;
        quint32 param;
        quint32 channel;
    };
    quint32 notForType(FX_PRMINFO* info, int mask) const;
    // Fills value, max, min, element, channel, param, valid, kind and defValue of an address.
    void fillAddress(const SubAddress& address, FX_PRMINFO* info, int mask, quint32 kind, bool withDefault) const;
    void fillName(FX_PRMINFO* info, int mask, const char* name) const;
    void fillText(FX_PRMINFO* info, int mask, const char* text) const;
    quint32 onOffMember(int unit, quint8 type, bool belongs, const SubAddress& address, const char* name,
                        FX_PRMINFO* info, int mask);
    quint32 buttonMember(quint8 type, bool belongs, const char* name, quint32 kind, FX_PRMINFO* info, int mask);
    // The record of an offset of a type, resolving second words; null for none.
    static const FX_PRMCTL* recordOf(int type, int offset);

    CElement** m_elements = nullptr;  // not owned
};

// Makes a new engine in out, initialises it and clears unit 0's freeze play, record and timer.
void fx_displibInit(CEffectDisp** out, CElement** elements);
