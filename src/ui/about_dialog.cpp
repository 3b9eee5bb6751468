#include "ui/about_dialog.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

#include "ui/classic_style.h"
#include "ui/placement.h"
#include "ui_about_dialog.h"

namespace {

constexpr char kAuthorsMailto[] = "mailto:authors@lumerata.example";

// Kept here, not in the Designer file, which would drop the carriage returns.
const QString kComments = QStringLiteral(
    "Для всех беременных или планирующих беременность пар.\r\n"
    "Буду рад, если эта программа вас чем-нибудь поможет или просто будет интересна.\r\n"
    "Здоровья вам и вашим детям!\r\n"
    "При разработке программы была использована \r\n"
    // «инофрмация» is no slip to correct: the box has always shipped these words as they are.
    "инофрмация с сайта lumerata.example");

}  // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : RememberingDialog(parent, kFixedDialogFlags), m_ui(std::make_unique<Ui::AboutDialog>()) {
    m_ui->setupUi(this);
    setFixedSize(size());
    m_ui->infoPanel->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Raised);
    QFont link = m_ui->authorLink->font();
    link.setUnderline(true);
    m_ui->authorLink->setFont(link);
    QPalette linkColour = m_ui->authorLink->palette();
    linkColour.setColor(QPalette::WindowText, linkColour.color(QPalette::Link));
    m_ui->authorLink->setPalette(linkColour);
    m_ui->authorLink->installEventFilter(this);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    m_ui->versionLabel->setText(QStringLiteral("Версия " LUMERATA_DISPLAY_VERSION));
    m_ui->commentsLabel->setText(kComments);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::openAuthorMail() {
    // Whether a mail program exists cannot be told; nothing is reported either way.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kAuthorsMailto)));
}

QPoint AboutDialog::firstPosition(const QSize& outer) const {
    return CentredPosition(PrimaryScreenArea(), outer);
}

QWidget* AboutDialog::firstFocus() const {
    return m_ui->okButton;
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    // Any button's release over the label, with or without a click before it.
    if (watched == m_ui->authorLink && event->type() == QEvent::MouseButtonRelease) {
        openAuthorMail();
        return true;
    }
    return RememberingDialog::eventFilter(watched, event);
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    // The box has no cancel button, so Escape leaves it open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    RememberingDialog::keyPressEvent(event);
}
