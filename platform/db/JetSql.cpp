#include "platform/db/JetSql.h"

#include "platform/db/DbError.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <mutex>

namespace platform::db {

namespace {

enum class Kind { Word, Group, Bracketed, String, Number, Date, Param, Op, Open, Close, Comma, Semicolon };

struct Token
{
    Kind kind;
    QString text;  // as it goes into the output
    QString space; // the blanks and comments before it, kept as they were
};

// One element of a nesting level: a token, or a whole parenthesised group
// already translated.
struct Item
{
    Kind kind;
    QString text;
    QString space;
};

[[noreturn]] void fail(const QString &what)
{
    throw DbError(DbError::Code::Sql, QStringLiteral("cannot read statement: ") + what);
}

bool isWordChar(QChar c) { return c == u'_' || c.isLetterOrNumber() || c == u'$'; }

// Jet date literal body ("2026/12/15", "12/15/2026", "2026-12-15 10:30:00")
// into the ISO text the layer stores dates as.
QString dateLiteral(const QString &body)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(?:(\d{4})[/-](\d{1,2})[/-](\d{1,2})|(\d{1,2})/(\d{1,2})/(\d{4}))(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    const QRegularExpressionMatch m = re.match(body);
    if (!m.hasMatch())
        fail(QStringLiteral("date literal #%1#").arg(body));
    QDate date;
    if (!m.captured(1).isEmpty())
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    else
        date = QDate(m.captured(6).toInt(), m.captured(4).toInt(), m.captured(5).toInt());
    if (!date.isValid())
        fail(QStringLiteral("date literal #%1#").arg(body));
    if (m.captured(7).isEmpty())
        return u'\'' + date.toString(QStringLiteral("yyyy-MM-dd")) + u'\'';
    const QTime time(m.captured(7).toInt(), m.captured(8).toInt(), m.captured(9).toInt());
    if (!time.isValid())
        fail(QStringLiteral("date literal #%1#").arg(body));
    return u'\'' + QDateTime(date, time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'\'';
}

QList<Token> tokenize(const QString &sql)
{
    QList<Token> tokens;
    QString space;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto push = [&](Kind kind, const QString &text) {
        tokens.append(Token{kind, text, space});
        space.clear();
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            space += c;
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
            space += u' ';
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                fail(QStringLiteral("unterminated comment"));
            i = end + 2;
            space += u' ';
        } else if (c == u'\'' || c == u'"') {
            // Both quote characters delimit strings in Jet; a doubled quote
            // stands for one. The output always uses single quotes.
            QString value;
            qsizetype j = i + 1;
            for (;;) {
                if (j >= n)
                    fail(QStringLiteral("unterminated string literal"));
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        value += c;
                        j += 2;
                        continue;
                    }
                    break;
                }
                value += sql[j++];
            }
            value.replace(u'\'', QStringLiteral("''"));
            push(Kind::String, u'\'' + value + u'\'');
            i = j + 1;
        } else if (c == u'[') {
            const qsizetype end = sql.indexOf(u']', i + 1);
            if (end < 0)
                fail(QStringLiteral("unterminated [name]"));
            push(Kind::Bracketed, sql.mid(i, end - i + 1));
            i = end + 1;
        } else if (c == u'#') {
            const qsizetype end = sql.indexOf(u'#', i + 1);
            if (end < 0)
                fail(QStringLiteral("unterminated date literal"));
            push(Kind::Date, dateLiteral(sql.mid(i + 1, end - i - 1)));
            i = end + 1;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            qsizetype j = i;
            while (j < n && (sql[j].isDigit() || sql[j] == u'.'))
                ++j;
            if (j < n && (sql[j] == u'e' || sql[j] == u'E')) {
                qsizetype k = j + 1;
                if (k < n && (sql[k] == u'+' || sql[k] == u'-'))
                    ++k;
                if (k < n && sql[k].isDigit()) {
                    j = k;
                    while (j < n && sql[j].isDigit())
                        ++j;
                }
            }
            push(Kind::Number, sql.mid(i, j - i));
            i = j;
        } else if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(sql[j]))
                ++j;
            push(Kind::Word, sql.mid(i, j - i));
            i = j;
        } else if (c == u'?') {
            qsizetype j = i + 1;
            while (j < n && sql[j].isDigit())
                ++j;
            push(Kind::Param, sql.mid(i, j - i));
            i = j;
        } else if ((c == u':' || c == u'@') && i + 1 < n && isWordChar(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isWordChar(sql[j]))
                ++j;
            push(Kind::Param, sql.mid(i, j - i));
            i = j;
        } else if (c == u'(') {
            push(Kind::Open, QStringLiteral("("));
            ++i;
        } else if (c == u')') {
            push(Kind::Close, QStringLiteral(")"));
            ++i;
        } else if (c == u',') {
            push(Kind::Comma, QStringLiteral(","));
            ++i;
        } else if (c == u';') {
            push(Kind::Semicolon, QStringLiteral(";"));
            ++i;
        } else {
            static const QStringList twoChar = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                                QStringLiteral("!="), QStringLiteral("=="), QStringLiteral("||"),
                                                QStringLiteral("<<"), QStringLiteral(">>")};
            const QString two = sql.mid(i, 2);
            if (twoChar.contains(two)) {
                push(Kind::Op, two);
                i += 2;
            } else {
                push(Kind::Op, QString(c));
                ++i;
            }
        }
    }
    // Blanks after the last token are dropped.
    return tokens;
}

bool isComparison(const Item &item)
{
    static const QSet<QString> ops = {QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral(">"),
                                      QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                      QStringLiteral("!="), QStringLiteral("==")};
    return item.kind == Kind::Op && ops.contains(item.text);
}

bool isWord(const Item &item, const char *word)
{
    return item.kind == Kind::Word && item.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Words that end an operand of "&": clause keywords and operators of lower
// precedence than concatenation.
bool isBoundaryWord(const Item &item)
{
    // clang-format off
    static const QSet<QString> words = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("WHERE"),
        QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"),
        QStringLiteral("XOR"), QStringLiteral("AS"), QStringLiteral("ON"),
        QStringLiteral("ORDER"), QStringLiteral("GROUP"), QStringLiteral("BY"),
        QStringLiteral("HAVING"), QStringLiteral("LIKE"), QStringLiteral("IS"),
        QStringLiteral("IN"), QStringLiteral("BETWEEN"), QStringLiteral("UNION"),
        QStringLiteral("ALL"), QStringLiteral("SET"), QStringLiteral("VALUES"),
        QStringLiteral("INTO"), QStringLiteral("JOIN"), QStringLiteral("INNER"),
        QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("OUTER"),
        QStringLiteral("CASE"), QStringLiteral("WHEN"), QStringLiteral("THEN"),
        QStringLiteral("ELSE"), QStringLiteral("END"), QStringLiteral("DISTINCT"),
        QStringLiteral("ASC"), QStringLiteral("DESC"), QStringLiteral("LIMIT"),
        QStringLiteral("OFFSET"), QStringLiteral("UPDATE"), QStringLiteral("INSERT"),
        QStringLiteral("DELETE"), QStringLiteral("ESCAPE"), QStringLiteral("EXISTS"),
        QStringLiteral("TOP")};
    return item.kind == Kind::Word && words.contains(item.text.toUpper());
}

bool isBoundary(const QList<Item> &items, qsizetype k)
{
    const Item &item = items[k];
    // Left( and Right( are the text functions, not the joins.
    if ((isWord(item, "Left") || isWord(item, "Right")) && k + 1 < items.size()
        && items[k + 1].text.startsWith(u'(') && items[k + 1].space.isEmpty())
        return false;
    return item.kind == Kind::Comma || item.kind == Kind::Semicolon || isComparison(item)
           || isBoundaryWord(item);
}

bool isBooleanWord(const Item &item)
{
    return isWord(item, "True") || isWord(item, "False");
}

// "x = True" and the like: the comparison turns into a test against zero, so
// that any non-zero value stored in a Boolean column counts as True.
void rewriteBooleans(QList<Item> &items)
{
    auto zeroTest = [](const QString &op, bool isTrue) {
        const bool equal = (op == u"=" || op == u"==");
        // "= True" and "<> False" mean "non-zero".
        return (equal == isTrue) ? QStringLiteral("<>") : QStringLiteral("=");
    };
    // clang-format on
    for (qsizetype k = 0; k + 1 < items.size(); ++k) {
        Item &a = items[k];
        Item &b = items[k + 1];
        const bool eqOp =
            a.kind == Kind::Op && (a.text == u"=" || a.text == u"==" || a.text == u"<>" || a.text == u"!=");
        if (eqOp && isBooleanWord(b)) {
            a.text = zeroTest(a.text, isWord(b, "True"));
            b.kind = Kind::Number;
            b.text = QStringLiteral("0");
            continue;
        }
        const bool eqOpAfter =
            b.kind == Kind::Op && (b.text == u"=" || b.text == u"==" || b.text == u"<>" || b.text == u"!=");
        if (isBooleanWord(a) && eqOpAfter) {
            b.text = zeroTest(b.text, isWord(a, "True"));
            a.kind = Kind::Number;
            a.text = QStringLiteral("0");
        }
    }
    for (Item &item : items) {
        if (isBooleanWord(item)) {
            item.text = isWord(item, "True") ? QStringLiteral("1") : QStringLiteral("0");
            item.kind = Kind::Number;
        } else if (isWord(item, "Mod")) {
            item.kind = Kind::Op;
            item.text = QStringLiteral("%");
        } else if (item.kind == Kind::Op && item.text == u"/") {
            item.text = QStringLiteral("* 1.0 /");
        }
    }
}

QString join(const QList<Item> &items, qsizetype from, qsizetype to)
{
    QString out;
    for (qsizetype k = from; k < to; ++k)
        out += items[k].space + items[k].text;
    return out;
}

QString emitLevel(QList<Item> items)
{
    rewriteBooleans(items);
    QString out;
    qsizetype start = 0;
    const qsizetype n = items.size();
    while (start < n) {
        if (isBoundary(items, start)) {
            out += items[start].space + items[start].text;
            ++start;
            continue;
        }
        qsizetype end = start;
        bool hasConcat = false;
        while (end < n && !isBoundary(items, end)) {
            if (items[end].kind == Kind::Op && items[end].text == u"&")
                hasConcat = true;
            ++end;
        }
        if (!hasConcat) {
            out += join(items, start, end);
        } else {
            out += items[start].space + QStringLiteral("plenora_concat(");
            items[start].space.clear();
            qsizetype partStart = start;
            bool first = true;
            for (qsizetype k = start; k <= end; ++k) {
                if (k == end || (items[k].kind == Kind::Op && items[k].text == u"&")) {
                    if (partStart == k)
                        fail(QStringLiteral("\"&\" without an operand"));
                    if (!first)
                        out += QStringLiteral(", ");
                    QString part = join(items, partStart, k);
                    out += part.trimmed();
                    first = false;
                    partStart = k + 1;
                }
            }
            out += u')';
        }
        start = end;
    }
    return out;
}

// Translates tokens[pos...] up to the matching close (or the end at depth 0).
QString translateLevel(const QList<Token> &tokens, qsizetype &pos, bool nested)
{
    QList<Item> items;
    while (pos < tokens.size()) {
        const Token &t = tokens[pos];
        if (t.kind == Kind::Close) {
            if (!nested)
                fail(QStringLiteral("unbalanced parentheses"));
            QString out = emitLevel(items);
            return out + t.space;
        }
        ++pos;
        if (t.kind == Kind::Open) {
            const QString inner = translateLevel(tokens, pos, true);
            if (pos >= tokens.size())
                fail(QStringLiteral("unbalanced parentheses"));
            ++pos; // the close
            items.append(Item{Kind::Group, u'(' + inner + u')', t.space});
        } else {
            items.append(Item{t.kind, t.text, t.space});
        }
    }
    if (nested)
        fail(QStringLiteral("unbalanced parentheses"));
    return emitLevel(items);
}

struct TranslationCache
{
    std::mutex mutex;
    QHash<QString, QString> entries;
};

} // namespace

QString translateJetSql(const QString &jetSql)
{
    static TranslationCache cache;
    {
        std::lock_guard lock(cache.mutex);
        const auto it = cache.entries.constFind(jetSql);
        if (it != cache.entries.constEnd())
            return *it;
    }
    const QList<Token> tokens = tokenize(jetSql);
    qsizetype pos = 0;
    const QString out = translateLevel(tokens, pos, false);
    std::lock_guard lock(cache.mutex);
    // Statements are constant texts, so the cache stays small; a runaway caller
    // building texts from data only empties it now and then.
    if (cache.entries.size() > 2000)
        cache.entries.clear();
    cache.entries.insert(jetSql, out);
    return out;
}

} // namespace platform::db
