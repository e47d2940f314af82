#include "ToolWiring.h"

#include "AppWindows.h"
#include "CropTool.h"
#include "TForm1.h"
#include "TForm_crop.h"

#include <QAction>

void ConnectTools(TForm1& form, AppWindows& windows)
{
    if (TForm_crop* crop = windows.Form_crop.get()) {
        // The menu items open the tool whether the button is enabled or not.
        // The window plays the source itself, so the main preview stops.
        const auto open = [&form, crop] {
            tessaly::crop::Button_CropClick(form.TaskList1, *crop, [&form] { form.FFPlayer.Stop(true); });
        };
        QObject::connect(&form.Button_Crop, &QPushButton::clicked, &form, open);
        for (QAction* item : { form.Menu.Crop1, form.TreePopup.AddCrop1 })
            if (item)
                QObject::connect(item, &QAction::triggered, &form, open);
    }
}
