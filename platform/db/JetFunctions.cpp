#include "platform/db/JetFunctions.h"

#include "platform/db/DbError.h"
#include "platform/text/Format.h"
#include "platform/text/TextError.h"

#include <QList>

#include <sqlite3.h>

#include <cmath>
#include <cstring>

namespace platform::db {

namespace {

// One element of a Like pattern; every element but Any matches one character.
struct LikeElement
{
    enum Kind { Any, One, Digit, Literal, Set } kind;
    QChar literal;
    QList<std::pair<QChar, QChar>> ranges; // for Set
    bool negated = false;
};

QChar fold(QChar c) { return c.toCaseFolded(); }

QList<LikeElement> parsePattern(const QString &pattern)
{
    QList<LikeElement> elements;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            elements.append({LikeElement::Any, {}, {}, false});
        } else if (c == u'?') {
            elements.append({LikeElement::One, {}, {}, false});
        } else if (c == u'#') {
            elements.append({LikeElement::Digit, {}, {}, false});
        } else if (c == u'[') {
            const qsizetype end = pattern.indexOf(u']', i + 1);
            if (end < 0)
                throw DbError(DbError::Code::Sql, QStringLiteral("Like pattern with an unterminated ["));
            LikeElement set{LikeElement::Set, {}, {}, false};
            qsizetype k = i + 1;
            if (k < end && pattern[k] == u'!') {
                set.negated = true;
                ++k;
            }
            while (k < end) {
                const QChar from = pattern[k];
                if (k + 2 < end && pattern[k + 1] == u'-') {
                    set.ranges.append({from, pattern[k + 2]});
                    k += 3;
                } else {
                    set.ranges.append({from, from});
                    ++k;
                }
            }
            elements.append(set);
            i = end;
        } else {
            elements.append({LikeElement::Literal, c, {}, false});
        }
    }
    return elements;
}

bool matchesOne(const LikeElement &e, QChar c)
{
    switch (e.kind) {
    case LikeElement::One: return true;
    case LikeElement::Digit: return c >= u'0' && c <= u'9';
    case LikeElement::Literal: return fold(e.literal) == fold(c);
    case LikeElement::Set: {
        bool in = false;
        for (const auto &[from, to] : e.ranges) {
            if ((c >= from && c <= to) || (fold(c) >= fold(from) && fold(c) <= fold(to))) {
                in = true;
                break;
            }
        }
        return in != e.negated;
    }
    case LikeElement::Any: break;
    }
    return false;
}

QString textOf(sqlite3_value *v)
{
    const auto *p = reinterpret_cast<const char16_t *>(sqlite3_value_text16(v));
    const int bytes = sqlite3_value_bytes16(v);
    return p ? QString::fromUtf16(p, bytes / 2) : QString();
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// The text a value takes in Jet's "&": numbers in their shortest form (2, 1.5).
QString concatText(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return QString::number(sqlite3_value_double(v), 'g', 15);
    case SQLITE_NULL: return QString();
    default: return textOf(v);
    }
}

bool truthy(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return sqlite3_value_int64(v) != 0;
    case SQLITE_FLOAT: return sqlite3_value_double(v) != 0.0;
    case SQLITE_TEXT: {
        const QString t = textOf(v).trimmed();
        if (t.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double d = t.toDouble(&ok);
        return ok && d != 0.0;
    }
    default: return false;
    }
}

void fnIIf(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sqlite3_result_value(ctx, truthy(argv[0]) ? argv[1] : argv[2]);
}

void fnNz(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL)
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

void fnInt(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sqlite3_value *v = argv[0];
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: sqlite3_result_null(ctx); return;
    case SQLITE_INTEGER: sqlite3_result_int64(ctx, sqlite3_value_int64(v)); return;
    case SQLITE_FLOAT: sqlite3_result_double(ctx, std::floor(sqlite3_value_double(v))); return;
    default: {
        bool ok = false;
        const double d = textOf(v).trimmed().toDouble(&ok);
        if (!ok) {
            sqlite3_result_error(ctx, "Int: type mismatch", -1);
            return;
        }
        sqlite3_result_double(ctx, std::floor(d));
    }
    }
}

void fnLike(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    try {
        sqlite3_result_int(ctx, jetLike(concatText(argv[1]), concatText(argv[0])) ? 1 : 0);
    } catch (const DbError &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void fnConcat(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    QString out;
    bool allNull = true;
    for (int k = 0; k < argc; ++k) {
        if (sqlite3_value_type(argv[k]) == SQLITE_NULL)
            continue;
        allNull = false;
        out += concatText(argv[k]);
    }
    if (allNull)
        sqlite3_result_null(ctx);
    else
        resultText(ctx, out);
}

// Format(x, pattern): the runtime's Format; a NULL value stays NULL, as in Jet.
void fnFormat(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sqlite3_value *v = argv[0];
    if (sqlite3_value_type(v) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString pattern = concatText(argv[1]);
    try {
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: resultText(ctx, platform::text::Format(qint64(sqlite3_value_int64(v)), pattern)); return;
        case SQLITE_FLOAT: resultText(ctx, platform::text::Format(sqlite3_value_double(v), pattern)); return;
        default: resultText(ctx, platform::text::Format(textOf(v), pattern)); return;
        }
    } catch (const platform::text::TextError &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void define(sqlite3 *db, const char *name, int args, void (*fn)(sqlite3_context *, int, sqlite3_value **))
{
    const int rc = sqlite3_create_function_v2(db, name, args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fn, nullptr,
                                              nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw DbError(DbError::Code::Sql,
                      QStringLiteral("cannot register the SQL function %1").arg(QLatin1String(name)));
}

} // namespace

bool jetLike(const QString &value, const QString &pattern)
{
    const QList<LikeElement> p = parsePattern(pattern);
    // Classic wildcard matching: remember the last "*" and the text position it
    // stood for, and widen that stretch by one character on a mismatch.
    qsizetype vi = 0, pi = 0, starP = -1, starV = 0;
    const qsizetype vn = value.size(), pn = p.size();
    while (vi < vn) {
        if (pi < pn && p[pi].kind != LikeElement::Any && matchesOne(p[pi], value[vi])) {
            ++vi;
            ++pi;
        } else if (pi < pn && p[pi].kind == LikeElement::Any) {
            starP = pi++;
            starV = vi;
        } else if (starP >= 0) {
            pi = starP + 1;
            vi = ++starV;
        } else {
            return false;
        }
    }
    while (pi < pn && p[pi].kind == LikeElement::Any)
        ++pi;
    return pi == pn;
}

void registerJetFunctions(sqlite3 *db)
{
    define(db, "IIf", 3, fnIIf);
    define(db, "Nz", 1, fnNz);
    define(db, "Nz", 2, fnNz);
    define(db, "Int", 1, fnInt);
    define(db, "Format", 2, fnFormat);
    define(db, "like", 2, fnLike);
    define(db, "plenora_concat", -1, fnConcat);
}

} // namespace platform::db
