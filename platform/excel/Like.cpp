/*
 * Matches a whole text against a pattern by walking both in step, with backtracking for stars.
 * like starts matchFrom at both beginnings; matchFrom calls itself for what follows a star and
 * asks matchSet about a bracket set, which also tells it where the pattern goes on.
 */
#include "platform/excel/Like.h"

namespace platform::excel {

namespace {

// Matches one bracket set starting at pattern[p] == '['; sets end to the index after ']'.
bool matchSet(QChar ch, const QString &pattern, qsizetype p, qsizetype &end, bool &ok)
{
    qsizetype i = p + 1;
    bool negate = false;
    if (i < pattern.size() && pattern[i] == QLatin1Char('!')) {
        negate = true;
        ++i;
    }
    bool found = false;
    bool first = true;
    // A ']' right after '[' or '[!' is a member, not the end: "[]a]" holds ']' and 'a'.
    while (i < pattern.size() && (pattern[i] != QLatin1Char(']') || first)) {
        first = false;
        QChar lo = pattern[i];
        QChar hi = lo;
        // A '-' just before the closing bracket is a plain character, so "[a-]" holds 'a' and '-'.
        if (i + 2 < pattern.size() && pattern[i + 1] == QLatin1Char('-') && pattern[i + 2] != QLatin1Char(']')) {
            hi = pattern[i + 2];
            i += 2;
        }
        if (ch >= lo && ch <= hi)
            found = true;
        ++i;
    }
    // False when the pattern ran out before a ']'; end then lies past the pattern, so the caller
    // must look at ok first.
    ok = i < pattern.size();
    end = i + 1;
    return found != negate;
}

bool matchFrom(const QString &text, qsizetype t, const QString &pattern, qsizetype p)
{
    while (p < pattern.size()) {
        const QChar pc = pattern[p];
        if (pc == QLatin1Char('*')) {
            while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
                ++p;
            if (p == pattern.size())
                return true;
            // Tries the rest of the pattern at each later place: for "*.x" on "a.b.x", k = 1 fails
            // at 'b' and k = 3 matches.
            for (qsizetype k = t; k <= text.size(); ++k)
                if (matchFrom(text, k, pattern, p))
                    return true;
            return false;
        }
        if (t >= text.size())
            return false;
        const QChar tc = text[t];
        if (pc == QLatin1Char('?')) {
            ++p;
        } else if (pc == QLatin1Char('#')) {
            // isDigit accepts the decimal digits of other scripts too, not just 0 to 9.
            if (!tc.isDigit())
                return false;
            ++p;
        } else if (pc == QLatin1Char('[')) {
            qsizetype end = 0;
            bool ok = false;
            const bool in = matchSet(tc, pattern, p, end, ok);
            if (!ok || !in)
                return false;
            p = end;
        } else {
            if (pc != tc)
                return false;
            ++p;
        }
        ++t;
    }
    return t == text.size();
}

} // namespace

bool like(const QString &text, const QString &pattern) { return matchFrom(text, 0, pattern, 0); }

} // namespace platform::excel
