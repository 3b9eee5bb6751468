#include "frmSettings.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QStyleOptionSpinBox>

#include "classic_style.h"
#include "config_file.h"
#include "frmMain.h"
#include "placement.h"
#include "ui_frmSettings.h"

TSettingsForm* SettingsForm = nullptr;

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

bool HasShiftCtrlOrAlt(const QKeyEvent* event) {
    return event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

}  // namespace

TSettingsForm::TSettingsForm(QWidget* parent)
    : RememberingDialog(parent, kFixedDialogFlags), ui(std::make_unique<Ui::TSettingsForm>()) {
    SettingsForm = this;
    ui->setupUi(this);
    setFixedSize(size());
    ui->lblCaption->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, true));
    ui->dtpDate->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 16, true));
    ui->dtpDate->setDisplayFormat(ShortDateFormatWithFullYear());
    ui->dtpDate->setDateRange(kFirstPickableDate, kLastPickableDate);
    connect(ui->btnOk, &QPushButton::clicked, this, &TSettingsForm::btnOkClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TSettingsForm::btnCancelClick);
    for (QWidget* control : {static_cast<QWidget*>(ui->btnOk), static_cast<QWidget*>(ui->btnCancel),
                             static_cast<QWidget*>(ui->dtpDate)}) {
        control->installEventFilter(this);
    }
    FormCreate();
}

TSettingsForm::~TSettingsForm() = default;

void TSettingsForm::FormCreate() {
    ui->lblCaption->setText(
        QStringLiteral("Укажите, пожалуйста, первый день последней менструации"));
}

void TSettingsForm::ShowSettings() {
    const lumerata::CalendarDate day = lumerata::DecodeDate(MainForm->LastMDay());
    // A hand-edited file may hold a year the picker cannot show; it shows the nearest day.
    ui->dtpDate->setDate(
        std::clamp(QDate(day.year, day.month, day.day), kFirstPickableDate, kLastPickableDate));
    exec();
}

void TSettingsForm::btnOkClick() {
    const QDate picked = ui->dtpDate->date();
    MainForm->SetLastMDay(*lumerata::EncodeDate({picked.year(), picked.month(), picked.day()}));
    SaveConfig();
    accept();
}

void TSettingsForm::btnCancelClick() {
    reject();
}

lumerata::DateTime TSettingsForm::LoadConfig() {
    const AppEnvironment& environment = MainForm->Environment();
    return lumerata::config::LoadConfig(MainForm->AppPath(), environment.clock,
                                        environment.showMessage);
}

void TSettingsForm::SaveConfig() {
    lumerata::config::SaveConfig(MainForm->AppPath(), MainForm->LastMDay(),
                                 MainForm->Environment().showMessage);
}

QPoint TSettingsForm::firstPosition() const {
    const QWidget* owner = MainForm ? static_cast<const QWidget*>(MainForm) : parentWidget();
    const QRect area = owner ? owner->frameGeometry() : PrimaryScreenArea();
    return CentredPosition(area, frameGeometry().size());
}

QWidget* TSettingsForm::firstFocus() const {
    return ui->btnOk;
}

bool TSettingsForm::eventFilter(QObject* watched, QEvent* event) {
    // The calendar opens on a press; it is built then, not at start-up, and takes the dialog's
    // regular font instead of the picker's large one.
    if (watched == ui->dtpDate && event->type() == QEvent::MouseButtonPress && !m_calendarReady) {
        ui->dtpDate->calendarWidget()->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
        m_calendarReady = true;
    }
    if (event->type() == QEvent::KeyPress) {
        return HandleKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    }
    return RememberingDialog::eventFilter(watched, event);
}

// The keyboard of a classic Windows dialog, which Qt's dialogs and date edit do differently.
bool TSettingsForm::HandleKey(QWidget* target, QKeyEvent* event) {
    QWidget* const order[] = {ui->btnOk, ui->btnCancel, ui->dtpDate};
    const auto step = [&](int by) {
        const auto at = std::find(std::begin(order), std::end(order), target) - std::begin(order);
        order[(at + by + 3) % 3]->setFocus(by > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    };
    const bool onPicker = target == ui->dtpDate;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!HasShiftCtrlOrAlt(event)) {
                (onPicker ? ui->btnCancel : static_cast<QPushButton*>(target))->click();
            }
            return true;
        case Qt::Key_Escape:
            if (!HasShiftCtrlOrAlt(event)) {
                ui->btnCancel->click();
            }
            return true;
        case Qt::Key_Tab:
            return step(event->modifiers() & Qt::ShiftModifier ? -1 : 1);
        case Qt::Key_Backtab:
            return step(-1);
        case Qt::Key_Left:
        case Qt::Key_Up:
            if (onPicker) {
                if (event->key() == Qt::Key_Left) {
                    ui->dtpDate->setCurrentSectionIndex(
                        qMax(0, ui->dtpDate->currentSectionIndex() - 1));
                    return true;
                }
                return false;
            }
            return step(-1);
        case Qt::Key_Right:
        case Qt::Key_Down:
            if (onPicker) {
                if (event->key() == Qt::Key_Right) {
                    ui->dtpDate->setCurrentSectionIndex(qMin(
                        ui->dtpDate->sectionCount() - 1, ui->dtpDate->currentSectionIndex() + 1));
                    return true;
                }
                if (event->modifiers() & Qt::AltModifier) {
                    OpenCalendar();
                    return true;
                }
                return false;
            }
            return step(1);
        case Qt::Key_F4:
            if (onPicker) {
                OpenCalendar();
                return true;
            }
            return false;
        default:
            return false;
    }
}

// The date edit opens its calendar only for a click on its arrow, so click it.
void TSettingsForm::OpenCalendar() {
    QStyleOptionSpinBox option;
    option.initFrom(ui->dtpDate);
    option.subControls = QStyle::SC_ComboBoxArrow;
    const QRect arrow = ui->dtpDate->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxArrow, ui->dtpDate);
    const QPointF centre = arrow.isValid()
                               ? QPointF(arrow.center())
                               : QPointF(ui->dtpDate->width() - 8, ui->dtpDate->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, centre, ui->dtpDate->mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ui->dtpDate, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, ui->dtpDate->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ui->dtpDate, &release);
}
