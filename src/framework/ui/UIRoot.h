#pragma once

#include <vector>

#include "framework/ui/UIGame.h"
#include "framework/ui/UIPopup.h"

namespace core {

// On the root node of a scene's UI. It finds its elements once, when it is created, and closes them all.
// Every lookup gives the first element of the type, in hierarchy order, or null.
class UIRoot : public engine::Component {
 public:
  engine::Handle<UIPage> NowPage;
  std::vector<engine::Handle<UIPopup>> PopupStack;  // the last one is on top
  engine::Handle<core::HUDRoot> HUDRoot;
  engine::Handle<core::TopUIRoot> TopUIRoot;
  engine::Handle<IUserInput> UserInput;

  template <class T>
  T* GetPage() const {
    return First<T>(pages);
  }
  template <class T>
  T* GetPopup() const {
    return First<T>(popups);
  }
  template <class T>
  T* GetHUD() const {
    return First<T>(huds);
  }

  // Closes the page opened before, even when there is no T.
  template <class T>
  T* OpenPage() {
    if (NowPage) NowPage->Close();
    T* page = GetPage<T>();
    if (!page) return nullptr;
    NowPage = page;
    page->Open();
    return page;
  }
  template <class T>
  T* OpenPopup() {
    T* popup = GetPopup<T>();
    if (popup) popup->Open();
    return popup;
  }
  template <class T>
  T* AllocUIGame() {
    T* source = First<T>(games);
    return source ? source->template Alloc<T>() : nullptr;
  }

  UIPopup* GetTopPopup() const { return PopupStack.empty() ? nullptr : PopupStack.back().Get(); }
  void PushPopup(UIPopup* popup) { PopupStack.emplace_back(popup); }
  // Takes that popup's own topmost entry off the stack: the tabs open one popup before they close another.
  void PopPopup(UIPopup* popup);
  bool IsPopupOpened() const;

 private:
  void OnCreate() override;

  template <class T, class Element>
  static T* First(const std::vector<engine::Handle<Element>>& elements) {
    for (Element* element : elements)
      if (T* match = engine::As<T>(element)) return match;
    return nullptr;
  }

  std::vector<engine::Handle<UIPage>> pages;
  std::vector<engine::Handle<UIPopup>> popups;
  std::vector<engine::Handle<UIHUD>> huds;
  std::vector<engine::Handle<UIGame>> games;
};

}  // namespace core
