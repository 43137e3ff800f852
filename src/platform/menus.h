// Menus and their items, each with its object name.
#pragma once

#include <QAction>
#include <QMenu>
#include <QString>

#include "platform/controls.h"

namespace lexzell {

// The parent is a menu bar or another menu.
QMenu* AddMenu(QWidget* parent, const QString& name, const QString& caption);

QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption, const Handler& click);

// An item that can carry a tick. Qt toggles the tick before the handler runs, so the handler must set it.
QAction* AddMarkableItem(QMenu* menu, const QString& name, const QString& caption, const Handler& click);

void AddSeparator(QMenu* menu, const QString& name);

}  // namespace lexzell
