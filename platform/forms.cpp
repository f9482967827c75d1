#include "forms.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QFont verdana(qreal pointSize, bool bold)
{
    QFont f;
    f.setFamilies({ QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans") });
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QFont titleFont(qreal pointSize)
{
    QFont f;
    const QString face = QStringLiteral("CityDMed");
    if (QFontDatabase::hasFamily(face)) {
        f.setFamilies({ face });
    } else {
        f.setFamilies({ QStringLiteral("DejaVu Serif") });
        f.setStyleHint(QFont::Serif);
        f.setBold(true);
    }
    f.setPointSizeF(pointSize);
    return f;
}

DateLocale systemDateLocale()
{
    const QLocale system = QLocale::system();
    const QString format = system.dateFormat(QLocale::ShortFormat);
    DateLocale locale;
    const auto day = format.indexOf(QLatin1Char('d'));
    const auto month = format.indexOf(QLatin1Char('M'));
    locale.order = (month >= 0 && (day < 0 || month < day)) ? DateOrder::MonthFirst : DateOrder::DayFirst;
    // The separator is the first mark between the fields ("dd.MM.yy" gives "."); formats
    // that part their fields by blanks or words fall back to "/".
    for (QChar c : format) {
        if (c.isLetter() || c.isSpace() || c == QLatin1Char('\''))
            continue;
        locale.dateSeparator = QString(c).toStdString();
        break;
    }
    locale.decimalPoint = system.decimalPoint().toStdString();
    return locale;
}

// Runtime

Runtime::Runtime(const Clock &clock, DateLocale locale)
    : clock_(clock), locale_(std::move(locale)),
      warningSink_(
          [](QWidget *parent, const QString &title, const QString &text) { QMessageBox::warning(parent, title, text); })
{ }

Runtime::~Runtime()
{
    for (auto &[type, form] : slots_)
        delete form.data();
    for (auto &form : discarded_)
        delete form.data();
}

bool Runtime::isLoaded(const Form *form) const
{
    if (ended_ || !form)
        return false;
    return std::any_of(slots_.begin(), slots_.end(), [form](const auto &slot) { return slot.second == form; });
}

int Runtime::loadedCount() const
{
    return int(std::count_if(slots_.begin(), slots_.end(), [](const auto &slot) { return !slot.second.isNull(); }));
}

void Runtime::unload(Form *form)
{
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
        if (it->second != form)
            continue;
        slots_.erase(it);
        form->hide();
        // The window is often unloading itself from inside one of its handlers.
        form->deleteLater();
        discarded_.emplace_back(form);
        break;
    }
    std::erase_if(discarded_, [](const QPointer<Form> &f) { return f.isNull(); });
    if (!ended_ && loadedCount() == 0)
        finish();
}

void Runtime::end()
{
    if (ended_)
        return;
    ended_ = true; // from here on no handler runs
    auto forms = std::move(slots_);
    slots_.clear();
    for (auto &[type, form] : forms) {
        if (!form)
            continue;
        form->hide();
        form->deleteLater();
        discarded_.emplace_back(form);
    }
    emit programEnded();
}

void Runtime::finish()
{
    ended_ = true;
    emit programEnded();
}

void Runtime::warnOnce(const QString &key, QWidget *parent, const QString &title, const QString &text)
{
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end())
        return;
    warned_.push_back(key);
    if (warningSink_)
        warningSink_(parent, title, text);
}

// Form

Form::Form(Runtime &runtime, const QString &caption, int clientWidthTwips, int clientHeightTwips, Border border)
    : QWidget(nullptr), runtime_(runtime), optionGroup_(new QButtonGroup(this))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    Qt::WindowFlags flags
        = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == Border::FixedSingle)
        flags |= Qt::Window | Qt::WindowMinimizeButtonHint;
    else
        flags |= Qt::Tool; // a utility window: no taskbar entry, no minimise box
    setWindowFlags(flags);
    setWindowTitle(caption);
    setFixedSize(twips(clientWidthTwips), twips(clientHeightTwips));
    optionGroup_->setExclusive(true);
}

void Form::setDefaultButton(CommandButton *button)
{
    if (defaultButton_)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button)
        button->setDefault(true);
}

void Form::setTabOrder(std::initializer_list<QWidget *> controls)
{
    tabOrder_.assign(controls.begin(), controls.end());
    QWidget *previous = nullptr;
    for (QWidget *w : controls) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void Form::showCentred()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show(); // a window just shown is in front already
    activateWindow();
    for (const auto &w : tabOrder_) {
        if (w && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            break;
        }
    }
}

void Form::bringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

bool Form::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::ThemeChange:
    case QEvent::StyleChange:
        // Shown, or the desktop's colours may have changed: the colours are worked out
        // afresh. Setting them changes the window's own palette, which comes back here.
        if (!colouring_) {
            colouring_ = true;
            applyColours(this);
            colouring_ = false;
        }
        break;
    default:
        break;
    }
    return handled;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Reached only when the focused control leaves Enter alone: a text box, an option
    // button, a check box. A focused command button takes its Enter itself.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier
        && defaultButton_ && defaultButton_->isVisible() && defaultButton_->isEnabled()) {
        defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    // The title-bar close box unloads the window; no handler of the window runs.
    event->accept();
    if (runtime_.isLoaded(this))
        runtime_.unload(this);
}

// Controls

Label::Label(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString &caption)
{
    // QLabel tells screen readers of the new text, its accessible name.
    setText(caption);
    if (shrinkToFit_)
        fit();
}

void Label::showsResults()
{
    shrinkToFit_ = true;
    designFont_ = font();
    fit();
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);
}

void Label::fit()
{
    QFont f = designFont_;
    const int room = contentsRect().width();
    constexpr qreal smallest = 6.0;
    while (f.pointSizeF() > smallest && QFontMetrics(f).horizontalAdvance(text()) > room)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    if (f != font())
        setFont(f);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint()) && event->button() == Qt::LeftButton)
        emit Click();
}

CommandButton::CommandButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent), caption_(caption)
{
    setAutoDefault(true); // Enter on the focused button presses it
    setAccessibleName(caption);
}

void CommandButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        wrap();
}

void CommandButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    wrap();
}

void CommandButton::wrap()
{
    const QFontMetrics metrics(font());
    const int room = width() - 8; // the frame and a little air on each side
    if (metrics.horizontalAdvance(caption_) <= room) {
        setText(caption_);
        return;
    }
    QStringList lines;
    QString line;
    for (const QString &word : caption_.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    setText(lines.join(QLatin1Char('\n')));
}

OptionButton::OptionButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
    setAutoExclusive(false);
    if (auto *form = qobject_cast<Form *>(parent))
        form->optionGroup()->addButton(this);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            emit Click();
    });
    // A click on the option already selected selects nothing new, so toggled stays
    // silent; it still asks for the option's result.
    connect(this, &QAbstractButton::pressed, this, [this] { selectedWhenPressed_ = isChecked(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (selectedWhenPressed_)
            emit Click();
        selectedWhenPressed_ = false;
    });
}

void OptionButton::setValue(bool value)
{
    setChecked(value);
}

CheckBox::CheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent)
{ }

short CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        break;
    }
    return 0;
}

void CheckBox::setValue(short value)
{
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{ }

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit GotFocus();
}

LockedTextBox::LockedTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
}

Frame::Frame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent)
{ }

void SelectAllText(TextBox *box)
{
    box->setSelection(0, int(box->text().size()));
}

void ReturnToMain(Form &caller)
{
    Runtime &runtime = caller.runtime();
    runtime.showMainForm();
    runtime.unload(&caller);
}

QString numberText(std::int64_t n)
{
    return QString::fromStdString(NumberToText(n));
}
