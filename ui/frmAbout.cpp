#include "frmAbout.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

#include "placement.h"
#include "ui_frmAbout.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent)
    : RememberingDialog(parent, kFixedDialogFlags), ui(std::make_unique<Ui::TAboutBox>()) {
    AboutBox = this;
    ui->setupUi(this);
    setFixedSize(size());
    ui->Panel1->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Raised);
    QFont link = ui->Label1->font();
    link.setUnderline(true);
    ui->Label1->setFont(link);
    QPalette navy = ui->Label1->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    ui->Label1->setPalette(navy);
    ui->Label1->installEventFilter(this);
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    FormCreate();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormCreate() {
    ui->Comments->setText(QStringLiteral(
        "Для всех беременных или планирующих беременность пар.\r\n"
        "Буду рад, если эта программа вас чем-нибудь поможет или просто будет интересна.\r\n"
        "Здоровья вам и вашим детям!\r\n"
        "При разработке программы была использована \r\n"
        "инофрмация с сайта lumerata.example"));
}

void TAboutBox::Label1MouseUp(QMouseEvent*) {
    // Whether a mail program exists cannot be told; nothing is reported either way.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kAuthorsMailto)));
}

QPoint TAboutBox::firstPosition() const {
    return CentredPosition(PrimaryScreenArea(), frameGeometry().size());
}

QWidget* TAboutBox::firstFocus() const {
    return ui->OKButton;
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    // Any button's release over the label, with or without a click before it.
    if (watched == ui->Label1 && event->type() == QEvent::MouseButtonRelease) {
        Label1MouseUp(static_cast<QMouseEvent*>(event));
        return true;
    }
    return RememberingDialog::eventFilter(watched, event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // The box has no cancel button, so Escape leaves it open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    RememberingDialog::keyPressEvent(event);
}
