// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Nothing is cut or overlapped in any language: every caption of every window, in every
// language of the build, measured against its control. A caption's width is the larger
// of its advance and the ink it leaves when drawn at the screen's pixel ratio; a label
// that wraps its words is measured by the height its lines take. make test runs this at
// 96 dpi and again at 144 (QT_FONT_DPI=144 on the offscreen platform gives a screen of
// pixel ratio 1.5, as a desktop at 144 dpi does, where glyphs are drawn at other sizes).

#include "languages.h"
#include "platform/checkbox.h"
#include "platform/commandbutton.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <cmath>

namespace {

// How wide text is in font, in device-independent pixels, as the screen draws it.
qreal widthOf(const QFont &font, const QString &text)
{
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const int margin = 20;
    QImage image(int(std::ceil((advance + 2 * margin) * ratio)),
        int(std::ceil(3 * QFontMetricsF(font).height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(margin, 2 * QFontMetricsF(font).height()), text);
    painter.end();
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (right < 0)
        return advance;
    const qreal ink = (right + 1) / ratio - std::min<qreal>(margin, left / ratio);
    return std::max(advance, ink);
}

// Where the ink of text lies when drawn as a one-line label draws it, aligned in a box of
// size, in device-independent pixels relative to the box; an empty rectangle for no ink.
QRectF inkIn(const QFont &font, const QString &text, const QSize &size, Qt::Alignment alignment)
{
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const int margin = int(std::ceil(2 * QFontMetricsF(font).height()));
    const QSize whole(size.width() + 2 * margin, size.height() + 2 * margin);
    QImage image(int(std::ceil(whole.width() * ratio)), int(std::ceil(whole.height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(margin, margin, size.width(), size.height()), int(alignment) | Qt::TextSingleLine, text);
    painter.end();
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return QRectF(left / ratio - margin, top / ratio - margin, (right + 1 - left) / ratio, (bottom + 1 - top) / ratio);
}

// The room a control's parent shows of it.
QRect shown(QWidget *w)
{
    return w->geometry() & w->parentWidget()->rect();
}

QString fault(QWidget *w, const QString &text, qreal need, qreal room)
{
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(w->objectName(), text).arg(need, 0, 'f', 1).arg(room);
}

// Whether the span [from, to) of w's row, in its parent's coordinates, lies over another
// control of that parent.
QString overlapped(QWidget *w, int from, int to)
{
    const QRect span(from, w->y(), to - from, w->height());
    for (QObject *o : w->parentWidget()->children()) {
        auto *other = qobject_cast<QWidget *>(o);
        if (other && other != w && other->isVisible() && other->property(PlacedProperty).toBool()
            && !qobject_cast<Frame *>(other) && other->geometry().intersects(span))
            return other->objectName();
    }
    return {};
}

// What is wrong with how control shows its caption, or nothing.
QStringList misfits(QWidget *control)
{
    QStringList faults;
    QStyle *style = control->style();
    if (auto *label = qobject_cast<Label *>(control)) {
        const QString text = label->text();
        if (text.isEmpty())
            return {};
        const QRect room = shown(label);
        if (label->wordWrap()) {
            const QRectF lines
                = QFontMetricsF(label->font()).boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text);
            if (lines.height() > room.height() || lines.width() > room.width())
                faults << QStringLiteral("%1: %2 lines of %3 px need %4 x %5 px, has %6 x %7")
                              .arg(label->objectName())
                              .arg(std::lround(lines.height() / QFontMetricsF(label->font()).lineSpacing()))
                              .arg(room.width())
                              .arg(lines.width())
                              .arg(lines.height())
                              .arg(room.width())
                              .arg(room.height());
        } else if (const qreal need = widthOf(label->font(), text); need > room.width()) {
            faults << fault(label, text, need, room.width());
        } else {
            // Its ink within the label's height too: a script of tall faces can reach
            // below a box sized for Latin letters.
            const QRect inside = label->contentsRect();
            const QRectF ink = inkIn(label->font(), text, inside.size(), label->alignment());
            const qreal shownHeight = std::min(inside.height(), room.height());
            if (!ink.isEmpty() && (ink.top() < 0 || ink.bottom() > shownHeight))
                faults << QStringLiteral("%1 \"%2\": its ink runs from %3 to %4 px, the label shows 0 to %5")
                              .arg(label->objectName(), text)
                              .arg(ink.top(), 0, 'f', 1)
                              .arg(ink.bottom(), 0, 'f', 1)
                              .arg(shownHeight);
        }
    } else if (auto *button = qobject_cast<CommandButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QStringList lines = button->text().split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (const qreal need = widthOf(button->font(), line); need > room.width())
                faults << fault(button, line, need, room.width());
        }
        const qreal height = lines.size() * QFontMetricsF(button->font()).lineSpacing();
        if (height > room.height())
            faults << QStringLiteral("%1: %2 lines need %3 px high, has %4")
                          .arg(button->objectName())
                          .arg(lines.size())
                          .arg(height)
                          .arg(room.height());
    } else if (qobject_cast<OptionButton *>(control) || qobject_cast<CheckBox *>(control)) {
        auto *button = static_cast<QAbstractButton *>(control);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<OptionButton *>(control);
        const QRect room = style->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        const qreal need = widthOf(button->font(), button->text());
        if (need > room.width())
            faults << fault(button, button->text(), need, room.width());
        // The caption's own span, on the side it is read from.
        const int from = button->isRightToLeft() ? room.right() + 1 - int(std::ceil(need)) : room.left();
        const QString other = overlapped(button, button->x() + from, button->x() + from + int(std::ceil(need)));
        if (!other.isEmpty())
            faults << QStringLiteral("%1 \"%2\" lies over %3").arg(button->objectName(), button->text(), other);
    } else if (auto *frame = qobject_cast<Frame *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = frame->alignment();
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // By its ink: the frame draws its title over its line, so the empty half of a
        // full-width question mark takes no room that shows.
        const QRectF ink = inkIn(frame->font(), frame->title(), label.size(), Qt::AlignLeft | Qt::AlignVCenter);
        const qreal need = ink.isEmpty() ? 0 : ink.right();
        if (need > label.width() || label.left() < 0 || label.right() >= frame->width())
            faults << fault(frame, frame->title(), need, std::min(label.width(), frame->width()));
    }
    return faults;
}

} // namespace

class TestFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCaptionFits_data();
    void everyCaptionFits();
};

void TestFit::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    qInfo("screen at %d dpi: pixel ratio %.2f, %.0f logical dpi", dpi ? dpi : 96, ratio,
        QGuiApplication::primaryScreen()->logicalDotsPerInch());
    // The run at another resolution is one only if the screen has it.
    if (dpi)
        QCOMPARE(ratio, dpi / 96.0);
}

void TestFit::everyCaptionFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    for (const QString &language : testedLanguages()) {
        for (int window = 0; window < 5; ++window)
            QTest::addRow("%s, %s", qPrintable(language), WindowNames[window]) << language << window;
    }
}

void TestFit::everyCaptionFits()
{
    QFETCH(QString, language);
    QFETCH(int, window);
    const Speaking speaking(language);
    WindowHarness h;
    h.dir.write("0\r\n#FALSE#\r\n"); // European Style dd/mm/yyyy, the longer name in some languages
    Form *form = openWindow(h, window);
    QStringList faults;
    int measured = 0;
    const auto measure = [&] {
        for (QWidget *w : form->findChildren<QWidget *>()) {
            if (!w->isVisible() || !w->property(PlacedProperty).toBool())
                continue;
            ++measured;
            faults << misfits(w);
        }
    };
    measure();
    // Every day Which Day names, and what it says of a text that names none.
    if (auto *box = form->findChild<TextBox *>(QStringLiteral("Text1")); box && window == 1) {
        for (const char *date : { "12/12/1999", "13/12/1999", "14/12/1999", "15/12/1999", "16/12/1999", "17/12/1999",
                 "18/12/1999", "x" }) { // read day first, as the style writes them
            box->setText(QString::fromLatin1(date));
            form->findChild<CommandButton *>(QStringLiteral("OKButton"))->click();
            measure();
        }
    }
    // Every result a unit gives, the longest (years, months, weeks and days) among them.
    for (OptionButton *option : form->findChildren<OptionButton *>()) {
        if (option->isVisible()) {
            option->click();
            measure();
        }
    }
    QVERIFY(measured >= 3);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
