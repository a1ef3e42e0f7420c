/*
 * Works out the commission options from a settings text, a marker file and the lists of
 * CLS_GAMEN_MULTI. The functions share no state; the channel that commissionChannel answers is the
 * kind of value commissionLists takes. The lists are filled in a fixed order, and a failure part
 * way leaves those already filled in place.
 */
#include "reports/selection/A_GamenShokisettei.h"

#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/text/Format.h"
#include "platform/text/Money.h"

#include <QFileInfo>

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::text::Money;

bool readCommissionMode(const QString &lastAgBrPath)
{
    QString text;
    try {
        text = readTextFile(lastAgBrPath);
    } catch (const ReportError &) {
        return false;
    }
    for (QString line : text.split(u'\n')) {
        // Cut before the length test, so that a line measures the same with either kind of line
        // ending.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // The fixed-width reading fails on a short line, which ends it.
        if (line.size() < 10)
            return false;
        // The tenth character is skipped whatever it is: "COMMODE  =TRUE" matches, with two blanks
        // filling the key to nine characters.
        if (trimBlanks(line.left(9)) == u"COMMODE" && trimBlanks(line.mid(10)) == u"TRUE")
            return true;
    }
    return false;
}

QString commissionChannel(const QString &channel)
{
    if (channel != u"AG")
        return channel;
    QString corp;
    if (!CLS_SYSTEM().ZOVFunc_GetFilePath(u"ChanelCorp"_s, corp))
        return {};
    // A corporate agency installation shows the lists of the CS channel.
    return QFileInfo(corp).isFile() ? u"CS"_s : channel;
}

CommissionLists commissionLists(const QString &channel)
{
    CommissionLists lists;
    QStringList rh01, rh03, sk;
    qint32 n01 = 0, n03 = 0, nSk = 0;
    QString d01, d03, dSk;
    if (!CLS_GAMEN_MULTI().ZOVFunc_ComSettei(channel, rh01, n01, d01, rh03, n03, d03, sk, nSk, dSk))
        return lists;
    // Cut to the returned count first, so that a default can only match an entry that is shown.
    lists.ryohyo01 = rh01.mid(0, n01);
    lists.default01 = int(lists.ryohyo01.indexOf(d01));
    if (lists.default01 < 0)
        return lists;
    lists.filled = 1;
    lists.ryohyo03 = rh03.mid(0, n03);
    lists.default03 = int(lists.ryohyo03.indexOf(d03));
    if (lists.default03 < 0)
        return lists;
    lists.filled = 2;
    const bool hasDefault = !trimBlanks(dSk).isEmpty();
    // Compared as amounts and not as texts, so a default "1.0" finds the entry "1.00".
    const Money defaultCoefficient = hasDefault ? Money::fromString(dSk.trimmed()) : Money();
    for (const QString &entry : sk.mid(0, nSk)) {
        const Money coefficient = Money::fromString(entry.trimmed());
        // The first of several equal entries wins. The index is taken before the entry is
        // appended, so the size is its own position. Without a match the index stays -1, yet the
        // list still counts as filled.
        if (hasDefault && lists.defaultCoefficient < 0 && coefficient == defaultCoefficient)
            lists.defaultCoefficient = int(lists.coefficients.size());
        lists.coefficients << platform::text::Format(coefficient, u"0.00"_s);
    }
    lists.filled = 3;
    return lists;
}

} // namespace plenora::reports
