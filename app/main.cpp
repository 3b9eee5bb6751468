#include "application.h"
#include "classic_style.h"
#include "environment.h"
#include "frmAbout.h"
#include "frmMain.h"
#include "frmSettings.h"

int main(int argc, char** argv) {
    LumerataApplication application(argc, argv);
    ApplyClassicLook();

    TMainForm mainForm(ProductionEnvironment());
    TAboutBox aboutBox(&mainForm);
    TSettingsForm settingsForm(&mainForm);

    mainForm.CentreOnScreen();
    mainForm.show();
    application.exec();
    return 0;
}
