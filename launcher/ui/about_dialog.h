#pragma once

#include <string>

#include "ui/platform.h"

namespace pelldrake::ui {

// The About box: the program's title and the DOSBox licence notice.
class AboutDialog : public Dialog {
public:
    explicit AboutDialog(Dialog* parent);

protected:
    bool OnInitDialog() override;
};

// The notice as the box shows it: the string resource cut to the 1023 characters its
// 1024-character buffer holds.
std::string NoticeText(const std::string& resource);

}  // namespace pelldrake::ui
