#pragma once

// The list form the GEP workgroup's correspondence lists share (subjects, teachers, classes, groups): on
// the list template of their kind, the GEP title, the establishment panel, the commands' panel under the
// list with the match command, the two title rows over the base's columns and the GEP ones with the
// separator between, the column widths and sort column, the life in a display, the selection published,
// and the match made with the sort that waits for it. Each kind gives its descriptor and keeps only what
// differs: its columns, its other commands.

#include "controls/lists/VokStringList.h"
#include "lists/WinTri.h"
#include "lists/ui/FicheListeGenre.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace cadre {
struct Table;
}
class TPanneauEtablissementGEP;
class TQxbsSkinButton;

// A column of a GEP list and its widths at the ten size settings; the columns after the separator are GEP's.
struct TColonneListeGEP {
    const char* Nom;
    std::array<uint32_t, 10> Largeurs;
};

// The separator's widths: one pixel at every size setting.
inline constexpr std::array<uint32_t, 10> LargeursSeparateurGEP{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// The sort of a GEP list: the stored sort column, the sort waiting for a match, a column's index in the kind's
// table, the sort.
struct TTriListeGEP {
    uint8_t& (*Colonne)();
    bool& (*EnAttente)();
    uint8_t (*IndiceColonne)(std::string_view nom);
    void (*Trier)(uint8_t liste, bool attendre, bool actualiser);
};

// The sort of a kind whose column and waiting sort the lists' shared sort state keeps.
template <uint8_t TEtatTriListes::*Colonne, bool TEtatTriListes::*EnAttente>
constexpr TTriListeGEP TriDesListesGEP(uint8_t (*indice)(std::string_view), void (*trier)(uint8_t, bool, bool))
{
    return {[]() -> uint8_t& { return EtatTriListes().*Colonne; }, []() -> bool& { return EtatTriListes().*EnAttente; },
            indice, trier};
}

// What a GEP list asks of its kind.
struct TGenreListeGEP {
    // The kind's records (the kind is the list genre's).
    const cadre::Table* Table;
    TNomsFicheListe Noms;
    const char* PanelBoutons;
    // The base's name column (the sort shown when the stored one is not one of ours) and the separator.
    const char* ColonneNom;
    const char* ColonneSeparateur;
    std::span<const TColonneListeGEP> Colonnes;
    // The first title row over the base's columns and over GEP's; the match command before and after a match.
    const char* CleTitreBase;
    const char* CleTitreGEP;
    const char* CleCorrespondance;
    const char* CleMiseAJour;
    TTriListeGEP Tri;
    // The match command on a record for the current GEP establishment; false when nothing changed.
    bool (*Correspondance)(uint32_t etablissement, uint32_t ressource);
    // The content is filled (it is freed by the kind's list genre).
    bool (*ContenuRempli)();
    // The rows are the current GEP establishment's (filled again when another is chosen).
    bool ParEtablissement = false;
    // The commands across the window: a new caption must not narrow them.
    bool BoutonsLarges = false;
    // The commands' panel without bevel.
    bool PanneauBoutonsPlat = false;
    // The match cell stays shown while the selector is open.
    bool GarderCelluleEnEdition = false;
};

// The GEP workgroup's number among the workgroups: the only one where the lists are edited.
inline constexpr uint8_t ContexteColonnesGEP = 5;

template <class Base>
class TFicheListeGEP : public Base {
public:
    ~TFicheListeGEP() override;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Remplir() override;
    void AppliquerColonnes() override;
    void Actualiser(bool etapePropre) override;
    void Vider() override;

    TQxbsSkinButton* BtnCorrespondance() const { return FBtnCorrespondance; }
    TPanneauEtablissementGEP& PanneauEtablissement() const { return *FEtablissement; }
    QWidget* PanelBoutons() const;

    // The counters and the commands after the rows selected.
    virtual void SurAfficherInfos();
    // The sort column clicked stored and the rows sorted again (the separator gives way to ours).
    virtual void SurTrierColonnes();
    // The match command on the selected row, then the sort that waits for it.
    virtual void BtnCorrespondanceClick();

protected:
    template <class... A>
    explicit TFicheListeGEP(const TGenreListeGEP& gep, A&&... base) : Base(std::forward<A>(base)...), FGEP(gep)
    {
        Construire();
    }

    // The columns declared, titles and cells.
    virtual void DeclarerColonnes() = 0;
    // The content of the kind filled by the stored sort (with the establishment current when it counts).
    virtual void RemplirContenu();
    virtual uint32_t NombreLignes() { return this->FGenre.NombreLignes(); }
    // The list's options: edited in the GEP workgroup only.
    virtual uint8_t OptionsListe() const;
    // Around the filling of a display: before, after the columns, once shown.
    virtual void PreparerIntegration() {}
    virtual void ApresRemplissage() {}
    virtual void TerminerIntegration() {}
    // The record of the element first selected made the current resource (0: none).
    virtual void RendreCourante(uint32_t element);
    virtual void Compter(int32_t& total, int32_t& affiches, int32_t& choisis);
    // The commands after the rows selected (`choisis` of them).
    virtual void MontrerCommandes(int32_t choisis) { (void)choisis; }
    // The match command on the selected row; false when there is none.
    virtual bool CorrespondreSelection();
    void Disposer() override;

    // The title routine of a column (its second-row key), with one column's own second-row caption.
    TRoutineDessinColonne TitreGEP(const char* cleColonne, const char* colonneParticuliere = "",
                                   const char* cleParticuliere = "") const;
    void AjouterSeparateur(const TRoutineDessinColonne& titre);
    // A command of the commands' panel, captioned with the key and the software's name.
    TQxbsSkinButton* AjouterBouton(const char* nom, const std::string& texte);
    std::string TexteAvecLogiciel(const char* cle) const;
    // The match command captioned after the record's match.
    void LegenderCorrespondance(bool lie);
    // The first selected element; 0 without one.
    uint32_t PremierSelectionne();
    // The rows filled again for the current establishment.
    void RemplirLignes();
    void PublierSelection();
    // The match command on a record; a sort on a GEP column then waits for it.
    void MettreEnCorrespondance(uint32_t ressource);
    // The same on the current record of the kind.
    void CorrespondreCourant();
    void TrierSiEnAttente();
    // The sort column shown, without it taken as the user's.
    void AffecterTri(const std::string& colonne);
    bool EstColonneGEP(const std::string& colonne) const;
    // Title and establishment at the top, the controls stacked at the bottom (top to bottom, hidden ones
    // skipped) in a panel `hauteur` high (0: as high as they are), the list between; `ecart` around each.
    void DisposerCommandes(int32_t ecart, int32_t hauteur, std::initializer_list<QWidget*> controles);

    const TGenreListeGEP& FGEP;
    TQxSkinPanel* FBoutons = nullptr;
    TQxbsSkinButton* FBtnCorrespondance = nullptr;
    std::unique_ptr<TPanneauEtablissementGEP> FEtablissement;
    // While the sort column is shown by the window, the list's sort changes are not the user's.
    bool FTriApplique = false;
    // The establishment whose rows the content holds.
    uint32_t FEtablissementRempli = 0;

private:
    void Construire();
};
