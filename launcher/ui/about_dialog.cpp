/*
 * Fills the About box's notice control as the dialog opens, from a string resource cut to a fixed
 * length.
 */
#include "ui/about_dialog.h"

#include "res/resource.h"

namespace pelldrake::ui {

namespace {
constexpr std::size_t kNoticeBufferSize = 1024;
}

std::string NoticeText(const std::string& resource) {
    // One place of the 1024 stays free, so a 1500-character resource shows its first 1023.
    return resource.substr(0, kNoticeBufferSize - 1);
}

AboutDialog::AboutDialog(Dialog* parent) : Dialog(IDD_ABOUT, parent) {}

bool AboutDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    const std::string notice = NoticeText(platform::LoadStringResource(IDS_DOSBOX_NOTICE));
    // A missing notice leaves the template's placeholder in place.
    if (!notice.empty()) {
        SetItemText(IDC_NOTICE, notice);
    }
    return true;
}

}  // namespace pelldrake::ui
