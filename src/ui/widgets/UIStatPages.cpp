#include "ui/widgets/UIStatPages.h"

namespace ui {

const engine::Registered<UIStatBox> registeredBox{"UIStatBox"};
const engine::Registered<UIStatGraph> registeredGraph{"UIStatGraph"};

}  // namespace ui
