#pragma once

#include "controls/menus/QxPopupMenu.h"
#include "shell/ArbreMenus.h"
#include "shell/TableDesCommandes.h"

#include <gtest/gtest.h>

#include <QString>

namespace vok::test {

// The menu item run from the command table as the menu runs it: an item of its name and tag.
inline void LancerElementDeMenu(const char* nom)
{
    const TDefinitionElementMenu* d = DefinitionElementMenu(nom);
    ASSERT_NE(d, nullptr) << nom;
    TQxMenuItem element(QString::fromUtf8(nom));
    element.setObjectName(QString::fromUtf8(nom));
    element.Tag = d->Tag;
    ASSERT_TRUE(TableDesCommandes().Executer(nom, &element)) << nom << " n'est pas disponible";
}

} // namespace vok::test
