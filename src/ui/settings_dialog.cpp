#include "ui/settings_dialog.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QStyleOptionSpinBox>

#include <algorithm>

#include "ui/classic_style.h"
#include "ui/placement.h"
#include "ui_settings_dialog.h"

namespace {

// The user's short date format, always with the whole year: a two-digit year would keep the
// century of the date shown before.
QString ShortDateFormatWithFullYear() {
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy"))) {
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    return format;
}

const QDate kFirstPickableDate(100, 1, 1);
const QDate kLastPickableDate(9999, 12, 31);

// The keyboard of a classic Windows dialog, which Qt's dialogs and date edit do differently.
enum class KeyAction {
    PassOn,  // the key goes on to the control
    Nothing,
    PressFocused,
    PressCancel,
    FocusNext,
    FocusPrevious,
    NextField,
    PreviousField,
    OpenCalendar
};

struct KeyRule {
    Qt::Key key;
    KeyAction onButton;
    KeyAction onPicker;
};

// Enter on the picker presses Cancel, the default button there. Up and Down step the picker's
// field as its own keys do.
constexpr KeyRule kKeyRules[] = {
    {Qt::Key_Return, KeyAction::PressFocused, KeyAction::PressCancel},
    {Qt::Key_Enter, KeyAction::PressFocused, KeyAction::PressCancel},
    {Qt::Key_Escape, KeyAction::PressCancel, KeyAction::PressCancel},
    {Qt::Key_Tab, KeyAction::FocusNext, KeyAction::FocusNext},
    {Qt::Key_Backtab, KeyAction::FocusPrevious, KeyAction::FocusPrevious},
    {Qt::Key_Left, KeyAction::FocusPrevious, KeyAction::PreviousField},
    {Qt::Key_Up, KeyAction::FocusPrevious, KeyAction::PassOn},
    {Qt::Key_Right, KeyAction::FocusNext, KeyAction::NextField},
    {Qt::Key_Down, KeyAction::FocusNext, KeyAction::PassOn},
    {Qt::Key_F4, KeyAction::PassOn, KeyAction::OpenCalendar},
};

// With Shift, Ctrl or Alt, Enter and Esc press nothing; Shift+Tab goes back, and Alt+Down opens
// the picker's calendar as F4 does.
KeyAction KeyActionOf(const QKeyEvent* event, bool onPicker) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->key() == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)) {
        return KeyAction::FocusPrevious;
    }
    if (event->key() == Qt::Key_Down && onPicker && (modifiers & Qt::AltModifier)) {
        return KeyAction::OpenCalendar;
    }
    for (const KeyRule& rule : kKeyRules) {
        if (rule.key == event->key()) {
            const KeyAction action = onPicker ? rule.onPicker : rule.onButton;
            const bool presses =
                action == KeyAction::PressFocused || action == KeyAction::PressCancel;
            const bool shiftCtrlOrAlt =
                modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            return presses && shiftCtrlOrAlt ? KeyAction::Nothing : action;
        }
    }
    return KeyAction::PassOn;
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : RememberingDialog(parent, kFixedDialogFlags), m_ui(std::make_unique<Ui::SettingsDialog>()) {
    m_ui->setupUi(this);
    setFixedSize(size());
    m_ui->promptLabel->setFont(DialogFont(11, true));
    m_ui->datePicker->setFont(DialogFont(16, true));
    m_ui->datePicker->setDisplayFormat(ShortDateFormatWithFullYear());
    m_ui->datePicker->setDateRange(kFirstPickableDate, kLastPickableDate);
    connect(m_ui->okButton, &QPushButton::clicked, this, &SettingsDialog::confirm);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    for (QWidget* control :
         {static_cast<QWidget*>(m_ui->okButton), static_cast<QWidget*>(m_ui->cancelButton),
          static_cast<QWidget*>(m_ui->datePicker)}) {
        control->installEventFilter(this);
    }
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::pickDay(lumerata::DateTime lastPeriodStart) {
    const lumerata::CalendarDate day = lumerata::CalendarDateOf(lastPeriodStart);
    // A hand-edited file may hold a year the picker cannot show; it shows the nearest day.
    m_ui->datePicker->setDate(
        std::clamp(QDate(day.year, day.month, day.day), kFirstPickableDate, kLastPickableDate));
    exec();
}

void SettingsDialog::confirm() {
    const QDate picked = m_ui->datePicker->date();
    emit dayConfirmed(*lumerata::MidnightOf({picked.year(), picked.month(), picked.day()}));
    accept();
}

QPoint SettingsDialog::firstPosition(const QSize& outer) const {
    const QWidget* owner = parentWidget();
    const QRect area = owner ? owner->frameGeometry() : PrimaryScreenArea();
    return CentredPosition(area, outer);
}

QWidget* SettingsDialog::firstFocus() const {
    return m_ui->okButton;
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    // The calendar opens on a press; it is built then, not at start-up, and takes the dialog's
    // regular font instead of the picker's large one.
    if (watched == m_ui->datePicker && event->type() == QEvent::MouseButtonPress &&
        !m_calendarReady) {
        m_ui->datePicker->calendarWidget()->setFont(DialogFont(11));
        m_calendarReady = true;
    }
    if (event->type() == QEvent::KeyPress) {
        return handleKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    }
    return RememberingDialog::eventFilter(watched, event);
}

bool SettingsDialog::handleKey(QWidget* target, QKeyEvent* event) {
    QWidget* const order[] = {m_ui->okButton, m_ui->cancelButton, m_ui->datePicker};
    const auto step = [&](int by) {
        const auto at = std::find(std::begin(order), std::end(order), target) - std::begin(order);
        order[(at + by + 3) % 3]->setFocus(by > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    };
    QDateEdit* const picker = m_ui->datePicker;
    const auto moveToField = [&](int section) {
        picker->setCurrentSectionIndex(std::clamp(section, 0, picker->sectionCount() - 1));
        return true;
    };
    switch (KeyActionOf(event, target == picker)) {
        case KeyAction::PassOn:
            return false;
        case KeyAction::Nothing:
            return true;
        case KeyAction::PressFocused:
            static_cast<QPushButton*>(target)->click();
            return true;
        case KeyAction::PressCancel:
            m_ui->cancelButton->click();
            return true;
        case KeyAction::FocusNext:
            return step(1);
        case KeyAction::FocusPrevious:
            return step(-1);
        case KeyAction::NextField:
            return moveToField(picker->currentSectionIndex() + 1);
        case KeyAction::PreviousField:
            return moveToField(picker->currentSectionIndex() - 1);
        case KeyAction::OpenCalendar:
            openCalendar();
            return true;
    }
    return false;
}

// The date edit opens its calendar only for a click on its arrow, so click it.
void SettingsDialog::openCalendar() {
    QStyleOptionSpinBox option;
    option.initFrom(m_ui->datePicker);
    option.subControls = QStyle::SC_ComboBoxArrow;
    const QRect arrow = m_ui->datePicker->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, m_ui->datePicker);
    const QPointF centre =
        arrow.isValid() ? QPointF(arrow.center())
                        : QPointF(m_ui->datePicker->width() - 8, m_ui->datePicker->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, centre, m_ui->datePicker->mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_ui->datePicker, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, m_ui->datePicker->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_ui->datePicker, &release);
}
