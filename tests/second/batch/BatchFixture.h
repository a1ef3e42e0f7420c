#pragma once

#include "second/core/RepresentativeBag.h"

#include "QuorinFixture.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

// What the batch writers' tests share: the small installation, a fixed day,
// rows of a tool id of their own in the work tables, and the saved work file
// read back sheet by sheet.
namespace batchtest {

// One insured person of a test design; the columns the frame reads.
struct Insured
{
    int id = 1;
    QVariantMap columns; // over the defaults of insuredDefaults()
};

// One product line; the columns of T_SekkeiJyoho the members read.
struct Product
{
    QString code;
    QString name;
    QVariant kataMoshikomi = QStringLiteral("基本型"); // QVariant(): Null
    QString kata = QStringLiteral("基本型");
    QString kataCode = QStringLiteral("0");
    QVariant haraiYear = 10;
    QVariant amountYen = 5000;
    QVariant nenkinYears = 0;
};

QVariantMap insuredDefaults();

// A sheet of the saved work file: its name, protection and the text and
// font size of every text box.
struct SavedSheet
{
    QString name;
    bool protectedContents = false;
    QMap<QString, QString> text;
    QMap<QString, double> size;
};

class BatchInstallation
{
public:
    BatchInstallation();

    const QuorinInstallation &installation() const { return m_inst; }
    // Inserts the insured and, for each, the products (unless an insured's
    // `columns` holds "noProducts").
    void addDesign(const QString &toolId, const std::vector<Insured> &insured, const std::vector<Product> &products);
    // The session's bag of the kind (a new one of the kind's class).
    std::shared_ptr<quorin::RepresentativeBag> useKind(const QString &kind);

    QString workFile(bool copies) const;
    // The sheets of a saved work file, opened with the password.
    static std::vector<SavedSheet> read(const QString &path, const QString &password);

private:
    QuorinInstallation m_inst;
    platform::ui::doubles::FixedClock m_clock{QDate(2026, 12, 16)};
    platform::ui::ScopedSeam<platform::ui::Clock> m_clockSeam{m_clock};
};

} // namespace batchtest
