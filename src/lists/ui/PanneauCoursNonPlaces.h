#pragma once

// The foldable panel of the unplaced courses that a resource list shows under itself in the timetable
// displays: the one-tab popup hosting the unplaced-courses form, its caption with the count, and the rule
// that hides it as soon as the grid window shows more than one pane.

#include <cstdint>
#include <functional>
#include <memory>

class QTabWidget;
class QWidget;
class TQxbsSkinPageControlPopup;
class TQxbsSkinTabSheet;
class TQxSkinPanel;

// The timetable grid window shows a single pane (or is not open).
bool GrilleAUnSeulVolet();

// The tab of the unplaced courses captioned with their count, enabled only when there are some.
void LegenderOngletCoursNonPlaces(QTabWidget& page, int32_t onglet, int32_t nombre);

class TPanneauCoursNonPlaces {
public:
    // Built hidden inside the list's panel; the expanded state is kept by the list window across windows.
    // The list window lays itself out again through redisposer.
    TPanneauCoursNonPlaces(QWidget* parent, bool& deploye, std::function<void()> redisposer);
    ~TPanneauCoursNonPlaces();

    // The unplaced-courses form moved into the tab, and given back.
    void Attacher();
    void Detacher();
    bool Attache() const { return FAttache; }

    // Lays the list and the panel in the rectangle of the list's panel: the panel under the list when it
    // is attached and the grid shows one pane, else hidden and the list over the whole rectangle.
    void Disposer(QWidget& liste, int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur);

    TQxSkinPanel* Panel() const { return FPanel; }
    TQxbsSkinPageControlPopup* Page() const { return FPage; }
    TQxbsSkinTabSheet* Onglet() const { return FOnglet; }

private:
    TQxSkinPanel* FPanel = nullptr;
    TQxbsSkinPageControlPopup* FPage = nullptr;
    TQxbsSkinTabSheet* FOnglet = nullptr;
    bool& FDeploye;
    std::function<void()> FRedisposer;
    bool FAttache = false;
};

// A list window holding that pane under its list (the teacher and room lists): attached when its display asks
// (flag 8 of the integration), taken back with the window.
class TFicheAvecCoursNonPlaces {
public:
    TQxSkinPanel* PanelCoursNonPlace() const { return FPanneauCoursNonPlaces->Panel(); }
    bool AvecCoursNonPlaces() const { return FAvecCoursNonPlaces; }

protected:
    void AttacherCoursNonPlaces(uint16_t drapeaux)
    {
        FAvecCoursNonPlaces = (drapeaux & 8u) != 0;
        if (FAvecCoursNonPlaces)
            FPanneauCoursNonPlaces->Attacher();
    }
    void DetacherCoursNonPlaces()
    {
        FPanneauCoursNonPlaces->Detacher();
        FAvecCoursNonPlaces = false;
    }

    bool FAvecCoursNonPlaces = false;
    std::unique_ptr<TPanneauCoursNonPlaces> FPanneauCoursNonPlaces;
};
