#pragma once

#include "calc/screenstate/HosyouScreenState.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace plenora::testing {

// An in-memory coverage screen for headless tests of the calculation, the plan
// rules and the plan dialogs. Every control starts empty, enabled and visible;
// a test sets what the code under test reads and inspects what it wrote.
//
//   FakeHosyouScreen screen;
//   screen.setToolId("MKT1101");
//   screen.setEntries(HosyouControl::cbZokugara, 0, {"本人", "法人"});
//   screen.selectEntry(HosyouControl::cbZokugara, 0, "法人");
//   screen.onSelect = [&](HosyouControl c, int row, const QString &entry) { ... refill ... };
//
// Unlike the real screen, setText and the setters accept any text for any
// control, so a test can also put a text into a list that it does not offer.
class FakeHosyouScreen : public HosyouScreenState
{
public:
    // One recorded call of the screen's procedures or of setFocus, in call order.
    struct Call
    {
        QString name;          // "F_SetHokenryoDisp", "F_ClearKingaku" or "setFocus"
        HosyouControl control; // setFocus only
        int number;            // the set-plan number or the focused row
    };

    // --- what the test sets ---
    void setToolId(const QString &toolId) { m_toolId = toolId; }
    void setChannelCode(const QString &code) { m_channelCode = code; }
    void setProductGroup(const QString &group) { m_productGroup = group; }
    void setCurrentSetPlan(qint16 setPlan) { m_setPlan = setPlan; }
    void setCalculated(int setPlan, bool calculated);
    void setValue(HosyouControl control, int value) { m_values[int(control)] = value; }
    void setEnabled(HosyouControl control, int row, bool enabled);
    void setVisible(HosyouControl control, int row, bool visible);
    // The entries of a list; the selection stays as it was.
    void setEntries(HosyouControl control, int row, const QStringList &entries);
    // Sets the caption of the sex option that F_GetSeibetsu reports (default "男性").
    void setSeibetsu(const QString &caption) { m_seibetsu = caption; }

    // Runs after each successful selectEntry, before it returns: the place for
    // a test to model the screen's reaction (refilling the lists of the row).
    std::function<void(HosyouControl control, int row, const QString &entry)> onSelect;

    // --- what the test inspects ---
    const QList<Call> &calls() const { return m_calls; }
    int clearKingakuCount() const;

    // --- HosyouScreenState ---
    QString toolId() const override { return m_toolId; }
    QString channelCode() const override { return m_channelCode; }
    QString productGroup() const override { return m_productGroup; }
    qint16 currentSetPlan() const override { return m_setPlan; }
    bool isCalculated(int setPlan) const override;

    QString text(HosyouControl control, int row = 0) const override;
    int value(HosyouControl control) const override;
    bool isEnabled(HosyouControl control, int row = 0) const override;
    bool isVisible(HosyouControl control, int row = 0) const override;
    QStringList entries(HosyouControl control, int row = 0) const override;

    bool selectEntry(HosyouControl control, int row, const QString &entry) override;
    void setText(HosyouControl control, int row, const QString &text) override;
    void setFocus(HosyouControl control, int row = 0) override;

    // Records the call and makes `setPlan` the current set plan.
    void F_SetHokenryoDisp(qint16 setPlan) override;
    // Records the call, sets lbSyokaiSum and lbHokenSum of every row to "0" and
    // clears the calculated flag of the current set plan.
    void F_ClearKingaku() override;
    QString F_GetSeibetsu() const override { return m_seibetsu; }
    // Mode "BLANK": the trimmed text, thousands separators removed, rounded
    // half to even to a whole number when it is numeric and not below 0; "".
    // Any other mode gives "".
    QString F_FormatSuchi(const QString &text, const QString &mode) const override;

private:
    static int key(HosyouControl control, int row);
    static bool isRowControl(HosyouControl control);
    static bool isList(HosyouControl control);
    static bool validRow(HosyouControl control, int row);

    QString m_toolId;
    QString m_channelCode;
    QString m_productGroup;
    qint16 m_setPlan = 0;
    bool m_calculated[5] = {false, false, false, false, false};
    QString m_seibetsu = QStringLiteral("男性");
    QHash<int, QString> m_texts;
    QHash<int, int> m_values;
    QHash<int, bool> m_enabled;
    QHash<int, bool> m_visible;
    QHash<int, QStringList> m_entries;
    QList<Call> m_calls;
};

} // namespace plenora::testing
