#pragma once

// The frame the read-only GEP displays share (divisions, subjects, groups, teachers): a flat panel hosted by
// the display with the GEP title, the line of the data exported, and one list (or a list and its detail
// list) in their panels; the display's width by size setting, its placing, and the bold centred titles and
// text cells of their columns. Each display keeps its rows, its columns and its layout.

#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/VokStringList.h"
#include "datafile/Xi.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TQxSkinListe;
namespace cadre {
struct Table;
}
class TQxSkinPanel;
class TQxSkinPanelTitre;

// A column title drawn bold and centred, as the titles of the GEP lists.
TRoutineDessinColonne TitreColonneGEP(std::string texte);
// The modalities' title: the long one where it fits, the short key's otherwise.
TRoutineDessinColonne TitreModalitesGEP(const char* cleCourte);
// A cell holding the text of its data row (0 for the first row under the titles).
TRoutineDessinColonne CelluleTexteGEP(std::function<std::string(int32_t)> texte);

// The row of a display's table at a data row index; null outside it.
template <class T>
const T* LigneGEP(const std::vector<T>& lignes, int32_t i)
{
    return i >= 0 && static_cast<size_t>(i) < lignes.size() ? &lignes[static_cast<size_t>(i)] : nullptr;
}

// The row of `lignes`, kept in the order `comparer` gives (below 0, 0 or above 0 for a row before, at or after the
// key), that the key names; made by `nouvelle` at its place when there is none.
template <class T, class Comparer, class Nouvelle>
T& LigneTrieeGEP(std::vector<T>& lignes, Comparer comparer, Nouvelle nouvelle)
{
    auto ligne = std::lower_bound(lignes.begin(), lignes.end(), 0, [&](const T& l, int) { return comparer(l) < 0; });
    if (ligne == lignes.end() || comparer(*ligne) != 0)
        ligne = lignes.insert(ligne, nouvelle());
    return *ligne;
}

// The numbers of the records of the table behind `h` that a walk passes through, in its order, the table's
// position kept; `parcourir` hands the walk the step to run on each record.
template <class Parcourir>
std::vector<uint32_t> NumerosParcourusGEP(void* h, Parcourir parcourir)
{
    std::vector<uint32_t> numeros;
    if (h == nullptr)
        return numeros;
    XiPositionGuard garde(h);
    parcourir([&] {
        numeros.push_back(XiNumeroCourant(h));
        return false;
    });
    return numeros;
}

// The border a list takes beside its columns.
inline constexpr int32_t BordListeGEP = 4;

// What a GEP display tells the frame.
struct TAffichageGEP {
    // Names the panels and lists: "Panel<Nom>GEP", "TitreListe<Nom>GEP", "PanelFenetre<Nom>GEP", "Liste<Nom>GEP".
    const char* Nom;
    // The display's width at size settings 1 to 7.
    std::array<int32_t, 7> Necessaires;
    // The title's key (followed by the software's name).
    const char* CleTitre;
    // The kind whose list stands beside it, refreshed with it (in full or not).
    uint8_t GenreListe;
    bool ListeEnEntier;
    // The columns are declared once, at the entry (else at each refresh).
    bool ColonnesUneFois;
    // The display's one form: a new one frees the one before.
    QPointer<TFormAffichageVOK> Instance{};
};

class TFicheAffListeGEP : public TFormAffichageVOK {
    Q_OBJECT

public:
    TFicheAffListeGEP(QWidget* parent, TAffichageGEP& affichage);
    ~TFicheAffListeGEP() override;

    void Entrer() override;
    // The rows of the current GEP establishment, the title, the data exported, the kind's list beside.
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    QLabel* DonneesExportees() const { return FDonneesExportees; }

protected:
    // The detail list beside the first, named "PanelFenetre<nom>MEFS" and "Liste<nom>MEFS"; a row selected in
    // the first runs `surSelection`.
    void CreerListeDetail(std::function<void()> surSelection);
    // The detail list's row count.
    void InitialiserDetail(int32_t lignes);
    // The detail list's modalities column: the letters of the modalities of a data row, under the long title
    // or the short key's.
    void AjouterModalitesDetail(const char* cleCourte, std::function<uint32_t(int32_t)> modalites);
    // The title across `largeur` and the exported data's line under it; the top of the lists.
    int32_t DisposerEnTete(int32_t largeur, int32_t decalage = 0);
    // The index of the size setting, 0 to 6.
    size_t IndiceTaille() const;
    // The panels inside the display once it has its size.
    virtual void Disposer() = 0;
    // Before the first refresh of an entry.
    virtual void PreparerEntree() {}
    // The rows of the establishment; their number.
    virtual int32_t RemplirLignes(uint32_t etablissement) = 0;
    virtual void DeclarerColonnes() = 0;
    // Once the rows are shown.
    virtual void ApresActualisation() {}
    // The data row selected in the list (0 the first), -1 without one.
    int32_t LigneChoisie() const;
    // The record of the selected row of `lignes`, made the current one of `table` for the detail list to read;
    // 0 without one.
    uint32_t RecordChoisi(const std::vector<uint32_t>& lignes, const cadre::Table& table) const;

    TAffichageGEP& FAffichage;
    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    QLabel* FDonneesExportees = nullptr;
    // The stem of the panels' and lists' names.
    const std::string FNom;
    TQxSkinPanel* FPanelFenetre = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinPanel* FPanelFenetreMEFS = nullptr;
    TQxSkinListe* FListeMEFS = nullptr;
};

// A display whose rows are kept as `TLigne`s, filled for the establishment by `lignes` and forgotten when it
// is left, with what the display keeps beside them.
template <class TLigne>
class TFicheAffListeGEPLignes : public TFicheAffListeGEP {
public:
    TFicheAffListeGEPLignes(QWidget* parent, TAffichageGEP& affichage,
                            std::vector<TLigne> (*lignes)(uint32_t etablissement))
        : TFicheAffListeGEP(parent, affichage), FLignesDe(lignes)
    {
    }

    void Sortir() override
    {
        FLignes.clear();
        OublierDetail();
    }

    const std::vector<TLigne>& Lignes() const { return FLignes; }

protected:
    int32_t RemplirLignes(uint32_t etablissement) override
    {
        FLignes = FLignesDe(etablissement);
        return static_cast<int32_t>(FLignes.size());
    }
    // What the display keeps beside its rows, forgotten with them.
    virtual void OublierDetail() {}

    std::vector<TLigne> FLignes;

private:
    std::vector<TLigne> (*const FLignesDe)(uint32_t etablissement);
};

// A display whose rows are records of one table and whose detail list shows the `TDetail` rows of the record
// selected, forgotten with the rows.
template <class TDetail>
class TFicheAffListeGEPDetail : public TFicheAffListeGEPLignes<uint32_t> {
public:
    TFicheAffListeGEPDetail(QWidget* parent, TAffichageGEP& affichage,
                            std::vector<uint32_t> (*lignes)(uint32_t etablissement), const cadre::Table& table)
        : TFicheAffListeGEPLignes(parent, affichage, lignes), FTable(table)
    {
        CreerListeDetail([this] { ListeSurSelection(); });
    }

    // The record selected made the current one of its table, as the other lists read it, and its detail shown.
    void ListeSurSelection()
    {
        FDetail.clear();
        if (const uint32_t record = RecordChoisi(FLignes, FTable))
            FDetail = DetailDe(record);
        InitialiserDetail(static_cast<int32_t>(FDetail.size()));
    }

    const std::vector<TDetail>& Detail() const { return FDetail; }

protected:
    // The detail rows of the record selected.
    virtual std::vector<TDetail> DetailDe(uint32_t record) = 0;
    void PreparerEntree() override
    {
        FDetail.clear();
        DeclarerColonnes();
    }
    void ApresActualisation() override { ListeSurSelection(); }
    void OublierDetail() override { FDetail.clear(); }

    std::vector<TDetail> FDetail;

private:
    const cadre::Table& FTable;
};

// A display's panel put at the rectangle and shown.
void MontrerPanneauGEP(QWidget& panneau, const TRectangleAffichage& rectangle);

// The width a GEP display needs at size setting `taille` (1 to 7); 0 otherwise.
int32_t LargeurNecessaireGEP(const TAffichageGEP& affichage, int32_t taille);
