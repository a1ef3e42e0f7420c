#pragma once

#include <QString>

#include <array>

namespace plenora {

// Customer data pasted from the clipboard: one line of exactly 30 fields
// separated by "," (no header, no quoting), as the agency's customer system
// copies it (the prescribed layout). A caller makes a new object for each
// paste, calls getHosyouInfo (design storage) or getMousikomiInfo
// (application forms) and, when it answers true, reads the fields it needs.
//
//   CLS_CLIPBOARD clip;
//   if (clip.getMousikomiInfo())
//       postNo = clip.keiyakushaAddrPostNo();
//
// The clipboard is read through the clipboard seam and every box goes through
// the message-box seam of platform/ui. Fields are kept exactly as read, without
// trimming (a line break copied with the line stays at the end of field 30).
class CLS_CLIPBOARD
{
public:
    static constexpr int FieldCount = 30;

    // Marks the callers compare the sex and guardian fields with.
    const QString MAN_CHAR = QStringLiteral("男");
    const QString WOMAN_CHAR = QStringLiteral("女");
    const QString FATHER_CHAR = QStringLiteral("父");
    const QString MOTHER_CHAR = QStringLiteral("母");
    const QString GUARDIAN_CHAR = QStringLiteral("後見人");

    // The 30 fields in the order of the clipboard line, each empty until a
    // paste fills it.
    void setKeiyakushaAddrPostNo(const QString &value) { m_fields[0] = value; }
    QString keiyakushaAddrPostNo() const { return m_fields[0]; }
    void setKeiyakushaAddrKana(const QString &value) { m_fields[1] = value; }
    QString keiyakushaAddrKana() const { return m_fields[1]; }
    void setKeiyakushaAddrKanji(const QString &value) { m_fields[2] = value; }
    QString keiyakushaAddrKanji() const { return m_fields[2]; }
    void setKeiyakushaAddrTelNo(const QString &value) { m_fields[3] = value; }
    QString keiyakushaAddrTelNo() const { return m_fields[3]; }
    void setKeiyakushaNameKana(const QString &value) { m_fields[4] = value; }
    QString keiyakushaNameKana() const { return m_fields[4]; }
    void setKeiyakushaNameKanji(const QString &value) { m_fields[5] = value; }
    QString keiyakushaNameKanji() const { return m_fields[5]; }
    void setKeiyakushaNameKanji2(const QString &value) { m_fields[6] = value; }
    QString keiyakushaNameKanji2() const { return m_fields[6]; }
    void setKeiyakushaHihokenshaZokugara(const QString &value) { m_fields[7] = value; }
    QString keiyakushaHihokenshaZokugara() const { return m_fields[7]; }
    void setKeiyakushaHihokenshaZokugaraEtc(const QString &value) { m_fields[8] = value; }
    QString keiyakushaHihokenshaZokugaraEtc() const { return m_fields[8]; }
    void setKeiyakushaSex(const QString &value) { m_fields[9] = value; }
    QString keiyakushaSex() const { return m_fields[9]; }
    void setKeiyakushaBirthday(const QString &value) { m_fields[10] = value; }
    QString keiyakushaBirthday() const { return m_fields[10]; }
    void setSinkenshaKougenninZokugara(const QString &value) { m_fields[11] = value; }
    QString sinkenshaKougenninZokugara() const { return m_fields[11]; }
    void setSinkenshaKougenninZokugaraEtc(const QString &value) { m_fields[12] = value; }
    QString sinkenshaKougenninZokugaraEtc() const { return m_fields[12]; }
    void setHihokenshaAddrPostNo(const QString &value) { m_fields[13] = value; }
    QString hihokenshaAddrPostNo() const { return m_fields[13]; }
    void setHihokenshaAddrKanji1(const QString &value) { m_fields[14] = value; }
    QString hihokenshaAddrKanji1() const { return m_fields[14]; }
    void setHihokenshaAddrKanji2(const QString &value) { m_fields[15] = value; }
    QString hihokenshaAddrKanji2() const { return m_fields[15]; }
    void setHihokenshaAddrTelNo(const QString &value) { m_fields[16] = value; }
    QString hihokenshaAddrTelNo() const { return m_fields[16]; }
    void setHihokenshaNameKana(const QString &value) { m_fields[17] = value; }
    QString hihokenshaNameKana() const { return m_fields[17]; }
    void setHihokenshaNameKanji(const QString &value) { m_fields[18] = value; }
    QString hihokenshaNameKanji() const { return m_fields[18]; }
    void setHihokenshaSex(const QString &value) { m_fields[19] = value; }
    QString hihokenshaSex() const { return m_fields[19]; }
    void setHihokenshaBirthday(const QString &value) { m_fields[20] = value; }
    QString hihokenshaBirthday() const { return m_fields[20]; }
    void setSibouHokenkinUketoriHokenkeiyaku(const QString &value) { m_fields[21] = value; }
    QString sibouHokenkinUketoriHokenkeiyaku() const { return m_fields[21]; }
    void setSibouHokenkinUketoriNameKana(const QString &value) { m_fields[22] = value; }
    QString sibouHokenkinUketoriNameKana() const { return m_fields[22]; }
    void setSibouHokenkinUketoriNameKanji(const QString &value) { m_fields[23] = value; }
    QString sibouHokenkinUketoriNameKanji() const { return m_fields[23]; }
    void setSibouHokenkinUketoriWariai(const QString &value) { m_fields[24] = value; }
    QString sibouHokenkinUketoriWariai() const { return m_fields[24]; }
    void setSibouHokenkinUketoriHihokenshaZokugara(const QString &value) { m_fields[25] = value; }
    QString sibouHokenkinUketoriHihokenshaZokugara() const { return m_fields[25]; }
    void setSiteiDairiYesNo(const QString &value) { m_fields[26] = value; }
    QString siteiDairiYesNo() const { return m_fields[26]; }
    void setSiteiDairiNameKana(const QString &value) { m_fields[27] = value; }
    QString siteiDairiNameKana() const { return m_fields[27]; }
    void setSiteiDairiNameKanji(const QString &value) { m_fields[28] = value; }
    QString siteiDairiNameKanji() const { return m_fields[28]; }
    void setSiteiDairiHihokenshaZokugara(const QString &value) { m_fields[29] = value; }
    QString siteiDairiHihokenshaZokugara() const { return m_fields[29]; }

    // Reads the clipboard, checks the layout, keeps the fields and asks the
    // user to confirm the design's fields (contractor's names and relationship,
    // insured's names, sex and birth date) in a box titled
    // "クリップボード内容確認". True only for the prescribed layout answered with
    // OK. A text of another layout shows the "注意" box and keeps the fields as
    // they were; Cancel answers false with the pasted fields kept; a failure
    // while reading answers false without a box.
    bool getHosyouInfo();
    // The same for the application forms, whose summary shows the addresses,
    // telephone numbers, the contractor's sex and birth date, the guardian,
    // the death-benefit beneficiary and the designated proxy claimant.
    bool getMousikomiInfo();

    // Field `index` (0 to 29) as the last paste left it.
    QString field(int index) const;

private:
    enum class Summary { Design, Application };
    bool paste(Summary summary);
    static bool ChkClipLayout(const QString &text);
    static QString GetClipField(const QString &text, int n);

    std::array<QString, FieldCount> m_fields;
};

} // namespace plenora
