// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// Every text of every window reads on every desktop: each window is rendered offscreen
// under a light, a dark and two high-contrast palettes, set the way a desktop theme sets
// them, and each control's text is measured on the rendered pixels against what lies
// behind it. Texts whose colours the windows' design fixes as a pair keep exactly those
// colours; every other text keeps a contrast of at least 4.5:1 (WCAG 2's figure).
//
// The text of a control is found by rendering its part of the window twice, once as it
// is and once with its caption blanked: the pixels that differ are the text's, the
// blanked rendering shows what lies behind them, and the pixels of any other control
// lying over it are left out. With KALVORI_CONTRAST_LOG set, every measurement is printed.

#include "about/aboutform.h"
#include "app/form1.h"
#include "platform/forms.h"
#include "tools/howmuch.h"
#include "tools/whenwillitbeform.h"
#include "tools/whichdayform.h"
#include "windows.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QtTest>

#include <cmath>
#include <map>

namespace {

enum class Scheme { Light, Dark, HighContrast, HighContrastInverse };

const char *schemeName(Scheme s)
{
    switch (s) {
    case Scheme::Light:
        return "light";
    case Scheme::Dark:
        return "dark";
    case Scheme::HighContrast:
        return "high contrast";
    case Scheme::HighContrastInverse:
        return "high contrast inverse";
    }
    return "";
}

// The palettes a desktop gives Qt: Qt's own light one, the dark one Qt's GTK theme
// derives from Adwaita's dark variant, black on white, and white on black.
QPalette schemePalette(Scheme s)
{
    struct Colours
    {
        QRgb window, windowText, base, text, button, buttonText, highlight, highlightedText, disabledText;
    };
    Colours c {};
    switch (s) {
    case Scheme::Light:
        c = { 0xefefef, 0x000000, 0xffffff, 0x000000, 0xefefef, 0x000000, 0x308cc6, 0xffffff, 0xbebebe };
        break;
    case Scheme::Dark:
        c = { 0x323232, 0xf0f0f0, 0x242424, 0xf0f0f0, 0x323232, 0xf0f0f0, 0x308cc6, 0xf0f0f0, 0x828282 };
        break;
    case Scheme::HighContrast:
        c = { 0xffffff, 0x000000, 0xffffff, 0x000000, 0xffffff, 0x000000, 0x000000, 0xffffff, 0x808080 };
        break;
    case Scheme::HighContrastInverse:
        c = { 0x000000, 0xffffff, 0x000000, 0xffffff, 0x000000, 0xffffff, 0xffff00, 0x000000, 0x808080 };
        break;
    }
    const QColor button(c.button);
    QPalette p(QColor(c.windowText), button, button.lighter(150), button.darker(200), button.darker(150),
        QColor(c.text), QColor(Qt::white), QColor(c.base), QColor(c.window));
    p.setColor(QPalette::ButtonText, QColor(c.buttonText));
    p.setColor(QPalette::Highlight, QColor(c.highlight));
    p.setColor(QPalette::HighlightedText, QColor(c.highlightedText));
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, QColor(c.disabledText));
    return p;
}

// WCAG 2's relative luminance and contrast ratio, written out here so that the test does
// not lean on the code it checks.
double luminance(QRgb c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString hex(QRgb c)
{
    return QColor(c).name().toUpper();
}

// The pairs the windows' design fixes, as text on background.
struct FixedPair
{
    QRgb text, back;
};

const std::map<QString, FixedPair> &fixedPairs()
{
    static const std::map<QString, FixedPair> pairs {
        { "Form1/Label1", { 0x000080, 0xe0e0e0 } },
        { "Form1/Frame1", { 0x000080, 0xe0e0e0 } },
        { "Form1/Frame2", { 0x000080, 0xe0e0e0 } },
        { "Form1/Milabel", { 0xff0000, 0xe0e0e0 } },
        { "WhichDayForm/Sol", { 0xff0000, 0xc0c0c0 } },
        { "HowMuch/Text1_0", { 0x000000, 0xe0e0e0 } },
        { "HowMuch/Text1_1", { 0x000000, 0xe0e0e0 } },
        { "HowMuch/Sol", { 0xff0000, 0xc0c0c0 } },
        { "WhenWillItBeForm/Text1_0", { 0x000000, 0xe0e0e0 } },
        { "WhenWillItBeForm/Text1_1", { 0x000000, 0xe0e0e0 } },
        { "WhenWillItBeForm/Sol", { 0xff0000, 0xc0c0c0 } },
        { "AboutForm/Text1", { 0xff0000, 0xffff80 } },
    };
    return pairs;
}

// What a control shows as its caption or text, and a way to change it.
QString shownText(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        return e->toPlainText();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    return {};
}

void setShownText(QWidget *w, const QString &text)
{
    // QLabel::setText directly, so a result label keeps the font size it has.
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(text);
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        e->setPlainText(text);
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        g->setTitle(text);
}

// The same text with every mark replaced by a blank, so nothing moves but nothing shows.
QString blanked(const QString &text)
{
    QString b = text;
    for (QChar &c : b)
        if (!c.isSpace())
            c = QLatin1Char(' ');
    return b;
}

// The window's controls: every widget the window names (Qt's own inner widgets, such as
// a text box's viewport, are named "qt_...").
QList<QWidget *> controlsOf(Form *form)
{
    QList<QWidget *> controls;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            controls << w;
    return controls;
}

// Whether other is painted after control, over it: a control inside it, or a control
// later in the stacking order of the parent they share.
bool liesOver(QWidget *other, QWidget *control)
{
    if (control->isAncestorOf(other))
        return true;
    if (other->isAncestorOf(control))
        return false;
    QWidget *a = control;
    while (!a->parentWidget()->isAncestorOf(other))
        a = a->parentWidget();
    QWidget *b = other;
    while (b->parentWidget() != a->parentWidget())
        b = b->parentWidget();
    const QObjectList siblings = a->parentWidget()->children();
    return siblings.indexOf(b) > siblings.indexOf(a);
}

struct Reading
{
    QRgb text = 0, back = 0;
    int pixels = 0; // how many pixels the text covers
    double ratio() const { return contrast(text, back); }
};

QRgb mostFrequent(const std::map<QRgb, int> &counts)
{
    return std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
        return a.second < b.second;
    })->first;
}

// Measures control's text as the window shows it.
Reading measure(Form *form, QWidget *control)
{
    const QRect area = QRect(control->mapTo(form, QPoint(0, 0)), control->size()) & form->rect();
    QList<QRect> covered;
    for (QWidget *other : controlsOf(form))
        if (other != control && other->isVisible() && liesOver(other, control))
            covered << QRect(other->mapTo(form, QPoint(0, 0)), other->size()).translated(-area.topLeft());

    const QString text = shownText(control);
    const QImage shown = form->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    setShownText(control, blanked(text));
    const QImage behind = form->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    setShownText(control, text);

    // Antialiasing blends each channel of an edge pixel between the text's colour and what
    // lies behind, so the pixel that differs most from what lies behind it is one the text
    // covers whole. (Contrast is no guide to it: blending in sRGB can take an edge beyond
    // the text's own luminance.)
    std::map<QRgb, int> backCounts;
    int furthest = -1;
    Reading r;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint p(x, y);
            const QRgb s = shown.pixel(p), b = behind.pixel(p);
            if (s == b || std::any_of(covered.begin(), covered.end(), [p](const QRect &c) { return c.contains(p); }))
                continue;
            ++r.pixels;
            ++backCounts[b & 0xffffff];
            const int d = qAbs(qRed(s) - qRed(b)) + qAbs(qGreen(s) - qGreen(b)) + qAbs(qBlue(s) - qBlue(b));
            if (d > furthest) {
                furthest = d;
                r.text = s & 0xffffff;
            }
        }
    }
    if (r.pixels > 0)
        r.back = mostFrequent(backCounts);
    return r;
}

// A desktop's change of scheme: the application palette, and the events it brings.
void applyScheme(Scheme s)
{
    QApplication::setPalette(schemePalette(s));
    QCoreApplication::processEvents();
}

bool channelsNear(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

Q_DECLARE_METATYPE(Scheme)

class TestContrast : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void everyTextReads_data();
    void everyTextReads();
};

void TestContrast::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void TestContrast::cleanup()
{
    applyScheme(Scheme::Light);
}

void TestContrast::everyTextReads_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<Scheme>("scheme");
    QTest::addColumn<Scheme>("loadedUnder");
    for (int window = 0; window < 5; ++window) {
        for (Scheme s : { Scheme::Light, Scheme::Dark, Scheme::HighContrast, Scheme::HighContrastInverse }) {
            // Loaded under the scheme, and switched to it while open (from light, or from
            // dark to light).
            const Scheme other = s == Scheme::Light ? Scheme::Dark : Scheme::Light;
            QTest::addRow("%s, %s", WindowNames[window], schemeName(s)) << window << s << s;
            QTest::addRow("%s, switched from %s to %s", WindowNames[window], schemeName(other), schemeName(s))
                << window << s << other;
        }
    }
}

void TestContrast::everyTextReads()
{
    QFETCH(int, window);
    QFETCH(Scheme, scheme);
    QFETCH(Scheme, loadedUnder);
    const bool log = qEnvironmentVariableIsSet("KALVORI_CONTRAST_LOG");

    applyScheme(loadedUnder);
    WindowHarness h;
    Form *form = openWindow(h, window);
    QVERIFY(form);
    applyScheme(scheme);
    // Measured as it shows without the focus: a focused box shows a selection, in the
    // desktop's own pair of colours.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    for (auto *box : form->findChildren<QLineEdit *>())
        box->deselect();

    QStringList faults;
    int measured = 0;
    for (QWidget *control : controlsOf(form)) {
        if (!control->isVisible() || shownText(control).trimmed().isEmpty()
            || !form->rect().intersects(QRect(control->mapTo(form, QPoint(0, 0)), control->size())))
            continue;
        ++measured;
        const QString key
            = QString::fromLatin1(form->metaObject()->className()) + QLatin1Char('/') + control->objectName();
        const Reading r = measure(form, control);
        if (log)
            qInfo("%s %s under %s: %s on %s, %.2f:1 (%d pixels)", qPrintable(form->metaObject()->className()),
                qPrintable(control->objectName()), schemeName(scheme), qPrintable(hex(r.text)), qPrintable(hex(r.back)),
                r.ratio(), r.pixels);
        if (r.pixels == 0) {
            faults << control->objectName() + QLatin1String(": its text does not show at all");
            continue;
        }
        const auto fixed = fixedPairs().find(key);
        if (fixed != fixedPairs().end()) {
            // A fixed pair keeps its colours: the background exactly, the text up to the
            // rounding of its antialiased edges.
            if (r.back != fixed->second.back || !channelsNear(r.text, fixed->second.text, 8))
                faults << QStringLiteral("%1: %2 on %3, where the design fixes %4 on %5")
                              .arg(control->objectName(), hex(r.text), hex(r.back), hex(fixed->second.text),
                                  hex(fixed->second.back));
        } else if (r.ratio() < 4.5) {
            faults << QStringLiteral("%1: %2 on %3, contrast %4:1")
                          .arg(control->objectName(), hex(r.text), hex(r.back), QString::number(r.ratio(), 'f', 2));
        }
    }
    QVERIFY2(measured >= 3, "too few texts found to measure");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
