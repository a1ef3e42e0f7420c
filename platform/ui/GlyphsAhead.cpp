#include "platform/ui/GlyphsAhead.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QWidget>

#include <deque>
#include <memory>
#include <utility>

namespace platform::ui {

namespace {

// Characters drawn in one call: a short run, so that a slice ends close to
// its time.
constexpr int RunLength = 8;

int drawnSoFar = 0;

struct Run
{
    QFont font;
    QString characters;
    int count = 0;
};

// The runs to draw, each font's characters once, in the order given.
std::deque<Run> runsOf(const std::vector<FontTexts> &wanted)
{
    std::deque<Run> runs;
    for (const FontTexts &each : wanted) {
        QSet<char32_t> seen;
        Run run{each.font, {}, 0};
        for (const QString &text : each.texts) {
            for (const char32_t c : text.toUcs4()) {
                if (c <= u' ' || seen.contains(c))
                    continue;
                seen.insert(c);
                run.characters += QString::fromUcs4(&c, 1);
                if (++run.count == RunLength) {
                    runs.push_back(run);
                    run.characters.clear();
                    run.count = 0;
                }
            }
        }
        if (run.count > 0)
            runs.push_back(run);
    }
    return runs;
}

struct Work
{
    std::deque<Run> runs;
    std::function<bool()> stillWanted;
    int sliceMs = 0;
};

// Draws runs for about a slice's time as a window's widgets draw their texts:
// in the paint of a widget, so that the glyphs are made in the format a
// window's paint asks the font engines for (a picture painted directly asks
// for another). The widget is never shown: it is rendered into an image.
class Canvas : public QWidget
{
public:
    explicit Canvas(Work &work)
        : m_work(work)
    {
        setAttribute(Qt::WA_DontShowOnScreen);
        resize(512, 48);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QElapsedTimer clock;
        clock.start();
        QPainter painter(this);
        while (!m_work.runs.empty()) {
            const Run run = std::move(m_work.runs.front());
            m_work.runs.pop_front();
            painter.setFont(run.font);
            painter.drawText(QPoint(4, 32), run.characters);
            drawnSoFar += run.count;
            if (clock.elapsed() >= m_work.sliceMs)
                break;
        }
    }

private:
    Work &m_work;
};

// One slice at a pass of the event loop, until every run is drawn: each
// slice is posted behind what waits already, so that a click or a key that
// came during a slice is handled at the next pass, before the next slice.
void next(const std::shared_ptr<Work> &work)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [work] {
            if (work->stillWanted && !work->stillWanted())
                return;
            QImage image(512, 48, QImage::Format_RGB32);
            Canvas canvas(*work);
            canvas.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
            if (!work->runs.empty())
                next(work);
        },
        Qt::QueuedConnection);
}

} // namespace

void drawGlyphsAhead(std::vector<FontTexts> wanted, std::function<bool()> stillWanted, int sliceMs)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    auto work = std::make_shared<Work>(Work{runsOf(wanted), std::move(stillWanted), sliceMs});
    if (!work->runs.empty())
        next(work);
}

int glyphsDrawnAhead() { return drawnSoFar; }

} // namespace platform::ui
