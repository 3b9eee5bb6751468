#include "ui/main_window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QToolTip>
#include <QWindow>

#include "config/config_file.h"
#include "core/timeline.h"
#include "core/week_content.h"
#include "ui/about_dialog.h"
#include "ui/classic_style.h"
#include "ui/decoded_image.h"
#include "ui/placement.h"
#include "ui/settings_dialog.h"
#include "ui/true_colour_icon.h"
#include "ui/user_selection_watcher.h"
#include "ui/window_dragger.h"
#include "ui_main_window.h"

namespace {

// Kept here, not in the Designer file, which would drop the carriage returns.
const QString kAgeHint = QStringLiteral(
    "В акушерстве традиционно срок беременности \r\n"
    "считается не по зачатию, \r\n"
    "а по дате первого дня последней менструации. \r\n"
    "В скобках указан срок беременности по зачатию, \r\n"
    "который примерно на 2 недели меньше.");
const QString kNoPicture = QStringLiteral("Нет картинки");
const QString kSaveFailed = QStringLiteral("Не удалось сохранить файл конфигурации!");
const QString kNoDescription = QStringLiteral("Не удалось загрузить описание");
constexpr int kButtonIconSize = 32;

// "d (d-14) дней / w (w-2) недель".
QString AgeText(const lumerata::timeline::Age& age) {
    return QStringLiteral("%1 (%2) дней / %3 (%4) недель")
        .arg(age.days)
        .arg(age.daysFromConception)
        .arg(age.weeks)
        .arg(age.weeksFromConception);
}

// The default cursor, not the one from before: every override goes, also one that was pushed
// elsewhere, so that no wait cursor can outlive the work it stood for.
void RestoreDefaultCursor() {
    while (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace

MainWindow::MainWindow(AppEnvironment environment, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_ui(std::make_unique<Ui::MainWindow>()),
      m_environment(std::move(environment)) {
    m_ui->setupUi(this);
    setFixedSize(size());
    QPalette moneyGreen = palette();
    moneyGreen.setColor(QPalette::Window, QColor(192, 220, 192));
    setPalette(moneyGreen);
    // The panel covering the window, and all on it, keeps the usual face colour.
    m_ui->backgroundPanel->setPalette(QApplication::palette());
    m_ui->backgroundPanel->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::None);

    const QFont textFont = PixelFont(QStringLiteral("Arial"), 13, true);
    const QFont ageFont = PixelFont(QStringLiteral("Arial"), 16, true);
    QFont boldFont = font();
    boldFont.setBold(true);
    m_ui->motherLabel->setFont(boldFont);
    m_ui->babyLabel->setFont(boldFont);
    for (QLabel* label : {m_ui->motherLabel, m_ui->babyLabel, m_ui->weekSelectorLabel}) {
        label->adjustSize();
    }
    m_ui->ageLabel->setFont(ageFont);
    m_ui->birthWindowLabel->setFont(ageFont);
    for (QPlainTextEdit* box : {m_ui->motherText, m_ui->babyText}) {
        box->setFont(textFont);
        QPalette cream = box->palette();
        cream.setColor(QPalette::Base, QColor(255, 251, 240));
        box->setPalette(cream);
    }
    const qreal ratio = devicePixelRatioF();
    m_ui->settingsButton->setImage(
        LoadTrueColourIcon(QStringLiteral(":/icons/settings.ico"), kButtonIconSize, ratio));
    m_ui->helpButton->setImage(
        LoadTrueColourIcon(QStringLiteral(":/icons/help.ico"), kButtonIconSize, ratio));
    m_ui->quitButton->setImage(
        LoadTrueColourIcon(QStringLiteral(":/icons/quit.ico"), kButtonIconSize, ratio));

    m_ui->ageLabel->installEventFilter(this);
    m_ui->backgroundPanel->installEventFilter(this);
    m_dragger = new WindowDragger(m_ui->backgroundPanel);
    connect(new UserSelectionWatcher(*m_ui->weekSelector), &UserSelectionWatcher::changed, this,
            &MainWindow::showSelectedWeek);
    connect(m_ui->settingsButton, &PictureButton::clicked, this, &MainWindow::openSettings);
    connect(m_ui->helpButton, &PictureButton::clicked, this, &MainWindow::openAbout);
    connect(m_ui->quitButton, &PictureButton::clicked, this, &QWidget::close);

    // No control has the focus until the user tabs into one.
    setFocus(Qt::OtherFocusReason);

    initAgeHint();
    initWeekSelector();
    initAgeBar();
    move(CentredPosition(PrimaryScreenArea(), size()));
}

MainWindow::~MainWindow() = default;

void MainWindow::initAgeHint() {
    m_ui->ageLabel->setToolTip(kAgeHint);
    m_ui->ageLabel->setToolTipDuration(kToolTipShowMs);
    // Read out as one text: every line but the last ends in a blank already.
    m_ui->ageLabel->setAccessibleDescription(QString(kAgeHint).remove(QStringLiteral("\r\n")));
}

void MainWindow::initWeekSelector() {
    m_ui->weekSelector->addItem(QStringLiteral("Текущая неделя"));
    for (int week = 1; week <= lumerata::timeline::kLastSelectableWeek; ++week) {
        m_ui->weekSelector->addItem(QStringLiteral("%1-я неделя").arg(week));
    }
}

void MainWindow::setLastPeriodStart(lumerata::DateTime lastPeriodStart) {
    m_lastPeriodStart = lastPeriodStart;
    refreshAge();
}

int MainWindow::daysPassed() const {
    return lumerata::timeline::DaysPassed(m_lastPeriodStart, m_environment.clock());
}

void MainWindow::initAgeBar() {
    m_ui->ageBar->setMinimum(lumerata::timeline::kAgeBarMinimum);
    m_ui->ageBar->setMaximum(lumerata::timeline::kAgeBarMaximum);
    m_ui->ageBar->setValue(lumerata::timeline::kAgeBarMinimum);
}

void MainWindow::refreshAge() {
    const int days = daysPassed();
    m_ui->ageLabel->setText(AgeText(lumerata::timeline::AgeOf(days)));
    m_ui->ageBar->setValue(lumerata::timeline::AgeBarPosition(days));
    m_ui->birthWindowLabel->setText(
        QString::fromStdString(lumerata::timeline::BirthWindowText(m_lastPeriodStart)));
    showWeek(lumerata::timeline::WeekOfDay(days));
}

void MainWindow::showCurrentWeek() {
    showWeek(lumerata::timeline::WeekOfDay(daysPassed()));
}

void MainWindow::showWeek(int week) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard(RestoreDefaultCursor);

    m_ui->pictureView->clear();
    m_ui->picturePanel->setCaption(QString());
    const lumerata::WeekPaths paths = lumerata::WeekFilePaths(m_environment.appFolder, week);
    if (auto picture = lumerata::LoadWeekPictureFor(paths, m_ui->pictureView->devicePixelRatioF(),
                                                    {m_environment.lowColourScreen})) {
        m_ui->pictureView->setAccessibleDescription(
            QString::fromStdString(picture->image.description));
        QImage image = ToQImage(std::move(picture->image));
        image.setDevicePixelRatio(picture->pixelRatio);
        m_ui->pictureView->setImage(image);
    } else {
        m_ui->pictureView->setAccessibleDescription(kNoPicture);
        m_ui->picturePanel->setCaption(kNoPicture);
    }
    // Both boxes are emptied before either is filled, so that a load that throws leaves no text
    // of the week shown before.
    m_ui->babyText->clear();
    m_ui->motherText->clear();
    showText(m_ui->motherText, paths.mother);
    showText(m_ui->babyText, paths.baby);
}

void MainWindow::showText(QPlainTextEdit* box, const std::filesystem::path& path) {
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

void MainWindow::showSelectedWeek() {
    // The first item is "Текущая неделя"; item N is week N.
    if (const int index = m_ui->weekSelector->currentIndex(); index > 0) {
        showWeek(index);
    } else {
        showCurrentWeek();
    }
}

AboutDialog& MainWindow::aboutDialog() {
    if (!m_about) {
        m_about = std::make_unique<AboutDialog>(this);
    }
    return *m_about;
}

SettingsDialog& MainWindow::settingsDialog() {
    if (!m_settings) {
        m_settings = std::make_unique<SettingsDialog>(this);
        connect(m_settings.get(), &SettingsDialog::dayConfirmed, this,
                &MainWindow::applyConfirmedDay);
    }
    return *m_settings;
}

void MainWindow::openSettings() {
    settingsDialog().pickDay(m_lastPeriodStart);
}

void MainWindow::openAbout() {
    aboutDialog().exec();
}

void MainWindow::applyConfirmedDay(lumerata::DateTime lastPeriodStart) {
    setLastPeriodStart(lastPeriodStart);
    if (!lumerata::config::SaveConfig(m_environment.appFolder, m_lastPeriodStart)) {
        m_environment.showMessage(kSaveFailed);
    }
}

void MainWindow::startMove(QMouseEvent* event) {
    if (QWindow* handle = windowHandle(); handle && handle->startSystemMove()) {
        return;
    }
    m_dragger->begin(event->globalPosition().toPoint());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->ageLabel && event->type() == QEvent::ToolTip) {
        // The tip stays for its display time, or until the pointer leaves the label.
        const auto* help = static_cast<QHelpEvent*>(event);
        QString text = m_ui->ageLabel->toolTip();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QToolTip::showText(help->globalPos(), text, m_ui->ageLabel, m_ui->ageLabel->rect(),
                           m_ui->ageLabel->toolTipDuration());
        return true;
    }
    if (watched == m_ui->backgroundPanel && (event->type() == QEvent::MouseButtonPress ||
                                             event->type() == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Presses that children ignore bubble up here too; only the bare surface moves the window.
        if (!m_ui->backgroundPanel->childAt(mouse->position().toPoint())) {
            startMove(mouse);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
