#include "frmMain.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QToolTip>
#include <QWindow>

#include "app_path.h"
#include "application.h"
#include "classic_style.h"
#include "frmAbout.h"
#include "frmSettings.h"
#include "placement.h"
#include "timeline.h"
#include "ui_frmMain.h"
#include "week_content.h"
#include "window_dragger.h"

TMainForm* MainForm = nullptr;

namespace {

const QString kAgeHint = QStringLiteral(
    "В акушерстве традиционно срок беременности \r\n"
    "считается не по зачатию, \r\n"
    "а по дате первого дня последней менструации. \r\n"
    "В скобках указан срок беременности по зачатию, \r\n"
    "который примерно на 2 недели меньше.");
const QString kNoPicture = QStringLiteral("Нет картинки");
const QString kNoDescription = QStringLiteral("Не удалось загрузить описание");
constexpr int kWeeksInSelector = 42;
constexpr int kPressShift = 2;

void RestoreDefaultCursor() {
    while (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace

TMainForm::TMainForm(AppEnvironment environment, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ui(std::make_unique<Ui::TMainForm>()),
      m_environment(std::move(environment)) {
    MainForm = this;
    ui->setupUi(this);
    setFixedSize(size());
    QPalette moneyGreen = palette();
    moneyGreen.setColor(QPalette::Window, QColor(192, 220, 192));
    setPalette(moneyGreen);
    // The panel covering the form, and all on it, keeps the usual face colour.
    ui->pnlMain->setPalette(QApplication::palette());
    ui->pnlMain->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::None);

    const QFont textFont = PixelFont(QStringLiteral("Arial"), 13, true);
    const QFont ageFont = PixelFont(QStringLiteral("Arial"), 16, true);
    QFont boldFont = font();
    boldFont.setBold(true);
    ui->Label1->setFont(boldFont);
    ui->Label2->setFont(boldFont);
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3}) {
        label->adjustSize();
    }
    ui->lblAge->setFont(ageFont);
    ui->lblBirthDay->setFont(ageFont);
    for (QPlainTextEdit* memo : {ui->MemMother, ui->memBaby}) {
        memo->setFont(textFont);
        QPalette cream = memo->palette();
        cream.setColor(QPalette::Base, QColor(255, 251, 240));
        memo->setPalette(cream);
    }
    ui->imgButSettings->setImage(LoadTrueColourIcon(QStringLiteral(":/icons/settings.ico")));
    ui->imgButtHelp->setImage(LoadTrueColourIcon(QStringLiteral(":/icons/help.ico")));
    ui->ImgButtQuit->setImage(LoadTrueColourIcon(QStringLiteral(":/icons/quit.ico")));

    ui->lblAge->installEventFilter(this);
    ui->pnlMain->installEventFilter(this);
    m_dragger = new WindowDragger(ui->pnlMain);
    connect(ui->cbWeeks, &QComboBox::activated, this, &TMainForm::cbWeeksChange);
    connect(ui->imgButSettings, &PictureButton::clicked, this, &TMainForm::imgButSettingsClick);
    connect(ui->imgButtHelp, &PictureButton::clicked, this, &TMainForm::imgButtHelpClick);
    connect(ui->ImgButtQuit, &PictureButton::clicked, this, &TMainForm::ImgButtQuitClick);

    // No control has the focus until the user tabs into one.
    setFocus(Qt::OtherFocusReason);

    RunGuarded([this] { FormCreate(); });
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate() {
    for (PictureButton* button : {ui->imgButSettings, ui->imgButtHelp, ui->ImgButtQuit}) {
        connect(button, &PictureButton::mouseDown, this,
                [this, button] { ImgButtonMouseDown(button); });
    }
    for (PictureButton* button : {ui->imgButSettings, ui->imgButtHelp, ui->ImgButtQuit}) {
        connect(button, &PictureButton::mouseUp, this,
                [this, button] { ImgButtonMouseUp(button); });
    }

    ui->lblAge->setToolTip(kAgeHint);
    ui->lblAge->setToolTipDuration(kToolTipShowMs);

    ui->cbWeeks->clear();
    ui->cbWeeks->addItem(QStringLiteral("Текущая неделя"));
    for (int week = 1; week <= kWeeksInSelector; ++week) {
        ui->cbWeeks->addItem(QStringLiteral("%1-я неделя").arg(week));
    }
    ui->cbWeeks->setCurrentIndex(0);

    m_appPath = lumerata::AppPathFromFileName(m_environment.executableFileName.toStdString());
    InitAgeBar();
    m_lastMDay = TSettingsForm::LoadConfig();
    RefreshAge();
}

void TMainForm::SetLastMDay(lumerata::DateTime value) {
    m_lastMDay = value;
    RefreshAge();
}

int TMainForm::DaysPassed() const {
    return lumerata::timeline::DaysPassed(m_lastMDay, m_environment.clock());
}

QString TMainForm::BirthWindowText() const {
    return QString::fromStdString(lumerata::timeline::BirthWindowText(m_lastMDay));
}

void TMainForm::InitAgeBar() {
    ui->pbAge->setMinimum(lumerata::timeline::kAgeBarMinimum);
    ui->pbAge->setMaximum(lumerata::timeline::kAgeBarMaximum);
    ui->pbAge->setValue(lumerata::timeline::kAgeBarMinimum);
}

void TMainForm::RefreshAge() {
    const int days = DaysPassed();
    ui->lblAge->setText(QString::fromStdString(lumerata::timeline::AgeText(days)));
    ui->pbAge->setValue(lumerata::timeline::AgeBarPosition(days));
    ui->lblBirthDay->setText(BirthWindowText());
    ShowWeek(lumerata::timeline::CurrentWeek(days));
}

void TMainForm::ShowWeek(int week) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard(RestoreDefaultCursor);

    if (week == 0) {
        week = lumerata::timeline::CurrentWeek(DaysPassed());
    }
    ui->imgBaby->clear();
    ui->pnlImage->setCaption(QString());
    const lumerata::WeekPaths paths = lumerata::WeekFilePaths(m_appPath, week);
    if (auto picture = lumerata::LoadWeekPicture(paths.picture, {m_environment.lowColourScreen})) {
        ui->imgBaby->setImage(ToQImage(std::move(*picture)));
    } else {
        ui->pnlImage->setCaption(kNoPicture);
    }
    ui->memBaby->clear();
    ui->MemMother->clear();
    ShowText(ui->MemMother, paths.mother);
    ShowText(ui->memBaby, paths.baby);
}

void TMainForm::ShowText(QPlainTextEdit* box, const std::string& path) {
    // Decoded straight into the string the box is given: a large text is not copied once more.
    QString text;
    const auto length = lumerata::LoadWeekText(path, [&text](std::size_t units) {
        // Exactly the room asked for: resize() would leave room to grow, up to the next power of
        // two, and a block that large comes fresh from the system at every load.
        text = QString(static_cast<qsizetype>(units), Qt::Uninitialized);
        return reinterpret_cast<char16_t*>(text.data());
    });
    if (length) {
        text.truncate(static_cast<qsizetype>(*length));
        box->setPlainText(text);
    } else {
        box->setPlainText(kNoDescription + QLatin1Char('\n'));
    }
}

void TMainForm::CentreOnScreen() {
    move(CentredPosition(PrimaryScreenArea(), size()));
}

void TMainForm::cbWeeksChange() {
    ShowWeek(ui->cbWeeks->currentIndex());
}

void TMainForm::imgButSettingsClick() {
    if (SettingsForm) {
        SettingsForm->ShowSettings();
    }
}

void TMainForm::imgButtHelpClick() {
    if (AboutBox) {
        AboutBox->exec();
    }
}

void TMainForm::ImgButtQuitClick() {
    close();
}

void TMainForm::pnlMainMouseDown(QMouseEvent* event) {
    if (QWindow* handle = windowHandle(); handle && handle->startSystemMove()) {
        return;
    }
    m_dragger->begin(event->globalPosition().toPoint());
}

void TMainForm::ImgButtonMouseDown(QWidget* sender) {
    sender->move(sender->x() + kPressShift, sender->y());
    sender->move(sender->x(), sender->y() + kPressShift);
}

void TMainForm::ImgButtonMouseUp(QWidget* sender) {
    sender->move(sender->x() - kPressShift, sender->y());
    sender->move(sender->x(), sender->y() - kPressShift);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->lblAge && event->type() == QEvent::ToolTip) {
        // The tip stays for its display time, or until the pointer leaves the label.
        const auto* help = static_cast<QHelpEvent*>(event);
        QString text = ui->lblAge->toolTip();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QToolTip::showText(help->globalPos(), text, ui->lblAge, ui->lblAge->rect(),
                           ui->lblAge->toolTipDuration());
        return true;
    }
    if (watched == ui->pnlMain && (event->type() == QEvent::MouseButtonPress ||
                                   event->type() == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Presses that children ignore bubble up here too; only the bare surface moves the window.
        if (!ui->pnlMain->childAt(mouse->position().toPoint())) {
            pnlMainMouseDown(mouse);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
