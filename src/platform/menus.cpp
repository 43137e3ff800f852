/*
 * Builds menus and items that belong to their Qt parents, so callers do not delete the pointers
 * they get.
 */
#include "platform/menus.h"

namespace lexzell {

QMenu* AddMenu(QWidget* parent, const QString& name, const QString& caption) {
  auto* menu = new QMenu(caption, parent);
  menu->setObjectName(name);
  // Being the parent only makes it the owner; this is what puts the menu on display in it.
  parent->addAction(menu->menuAction());
  return menu;
}

QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption, const Handler& click) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  QObject::connect(item, &QAction::triggered, click);
  return item;
}

QAction* AddMarkableItem(QMenu* menu, const QString& name, const QString& caption, const Handler& click) {
  QAction* item = AddMenuItem(menu, name, caption, click);
  item->setCheckable(true);
  return item;
}

void AddSeparator(QMenu* menu, const QString& name) { menu->addSeparator()->setObjectName(name); }

}  // namespace lexzell
