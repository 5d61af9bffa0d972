/*
 * Registers the marker components by name, and finds the root above an element.
 */
#include "framework/ui/UIObject.h"

#include "framework/ui/UIRoot.h"

namespace core {
namespace {

const engine::Registered<HUDRoot> hudRoot{"HUDRoot"};
const engine::Registered<TopUIRoot> topRoot{"TopUIRoot"};
const engine::Registered<UICamera> camera{"UICamera"};

}  // namespace

// Inside the method its own name hides the class, hence core::UIRoot.
UIRoot* UIObject::UIRoot() const { return GetNode()->GetInParents<core::UIRoot>(); }

}  // namespace core
