#pragma once

#include <string>
#include <string_view>
#include <vector>

class QWidget;

// A window's placement (maximised flag and normal rectangle) in the registry, under "Windows" and the path,
// named by its class and a suffix (framework/files/Registre.h).

// The window's normal rectangle and whether it is maximised.
void EnregistrerPlacementFenetre(const QWidget& fenetre, std::string_view nomClasse,
                                 const std::vector<std::string>& parties, std::string_view suffixe);
// The placement saved when it lies on the window's screen; false, the window untouched, otherwise.
bool RestaurerPlacementFenetre(QWidget& fenetre, std::string_view nomClasse, const std::vector<std::string>& parties,
                               std::string_view suffixe);
