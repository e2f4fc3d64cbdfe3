#pragma once

#include "controls/lists/WinAffichage.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class TMenuContextuel;
class TQxPopupMenu;
class TQxSkinListe;
class TTableElargissementsColonnes;

// The base form of every list window. A display hosts it and drives it only through IAffichageListe: the
// composition owns the window while its display is current, so leaving the display destroys it. The base
// answers every operation with nothing; the concrete lists build, refresh and select their rows.
class TCustomFicheListe : public QWidget, public IAffichageListe, public ICompositionListe {
public:
    explicit TCustomFicheListe(QWidget* parent = nullptr);
    ~TCustomFicheListe() override;

    // ---- IAffichageListe
    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    TQxSkinListe* Liste() override = 0;
    void Remplir() override;
    void AppliquerColonnes() override;
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override = 0;
    void LireSelection(TListeCardinaux& selection) override;
    void EcrireSelection(const TListeCardinaux& selection) override;
    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;
    void Actualiser(bool etapePropre) override;
    // Marks the content out of date; now: refreshes at once with the argument.
    void Invalider(bool maintenant, bool argument) override;
    void Vider() override;
    void Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes) override;
    int32_t ElementsAffiches(std::vector<uint32_t>& elements) override;
    int32_t TousLesElements(std::vector<uint32_t>& elements) override;
    // Adds the selected elements to the array (not emptied first); the array's count.
    int32_t ElementsSelectionnes(std::vector<uint32_t>& elements) override;
    void MettreAJourBoutonComposantes() override;
    // The pop-up menu of the list: the commands of every context group whose bit is set.
    void CreerMenuContextuel(uint32_t groupes) override;
    void BloquerActualisation(bool bloquer) override { FActualisationBloquee = bloquer; }
    bool ActualisationBloquee() override { return FActualisationBloquee; }

    // ---- ICompositionListe
    TCompositionAffichage* Composition() const override { return FComposition; }
    void FixerComposition(TCompositionAffichage* composition) override { FComposition = composition; }

    // The long title when the flags hold 2, the title otherwise.
    std::string Titre(uint16_t drapeaux) const;
    // The context of the column definitions: the workgroup showing the list.
    uint8_t ContexteColonnes() const;
    bool AReconstruire() const { return FAReconstruire; }
    TMenuContextuel* MenuContextuel() const { return FMenuContextuel.get(); }

    // Stores the list's column order and widths (one block of ten widths per shown column, in display
    // order) as the definitions of its context and kind; definitions of columns no longer shown go.
    void RedefinirTaillesColonnes(TQxSkinListe& liste, uint8_t variante,
                                  const std::vector<std::array<uint32_t, 10>>& largeurs);
    // Applies the stored widths of the sizes' width class, widens when a table is given, and narrows the
    // rectangle to what the list needs; it never widens the rectangle.
    void AppliquerTaillesColonnes(TQxSkinListe& liste, uint8_t variante, TRectangleAffichage& rectangle,
                                  const TypeTailleAffichage& tailles, TTableElargissementsColonnes* elargissement);

    // Orders the list's columns as the definitions of its context and kind, with their widths of the current
    // width class and whether they are offered and shown. A column without definition goes after them with
    // the options given, or is left as it is without.
    // A display's own list (not a list window) uses them too: the context is the current workgroup's.
    static void AppliquerDefinitionsColonnes(TQxSkinListe& liste, uint8_t variante,
                                             std::optional<uint8_t> optionsSansDefinition = std::nullopt);
    // Stores the shown columns' positions and widths of the current width class in the definitions of the
    // list's context only: the same list elsewhere keeps its own.
    static void MemoriserDefinitionsColonnes(TQxSkinListe& liste, uint8_t variante);

protected:
    // Shows the counts the window writes on the list's strip (shown / total, and the selected count
    // with avecSelection), each as wide as its text.
    static void MontrerCompteurs(TQxSkinListe& liste, bool avecSelection = false);

    std::string FTitreLong;
    std::string FTitre;
    // Set by Invalider; the concrete windows clear it once rebuilt.
    bool FAReconstruire = false;

private:
    TCompositionAffichage* FComposition = nullptr;
    std::unique_ptr<TMenuContextuel> FMenuContextuel;
    // Freed with the context menu, which owns it.
    QPointer<TQxPopupMenu> FMenuSurgissant;
    bool FActualisationBloquee = false;
};

// A list shown in consultation mode: the creation row goes (one fixed row less), and with it in-place
// editing; deletion goes too unless the display's integration options hold 256.
void RetirerEditionEnConsultation(TQxSkinListe& liste, uint16_t optionsIntegration);

// The creation row's entry starts with the named columns, which make the new record, in that order; the
// other columns follow in their own order (each does nothing there and ends the entry).
void CommencerCreationPar(TQxSkinListe& liste, std::initializer_list<const char*> noms);

// The list control holding the focus, null when none (the Edit menu's state reads it).
QWidget* ListeAvecFocus();
// The columns that depend on the periods and calendars offered again, then the current list's columns
// applied.
void AfficherColonnesPeriodes(bool plusieursPeriodes, bool plusieursCalendriers);

// Fills the shell's members that the list windows own.
void InscrireWinCustomFicheListe(std::function<void(bool, bool)>& afficherColonnesPeriodes,
                                 std::function<QWidget*()>& listeAvecFocus);
