/*
 * Lists the candidates an IFournisseurRemplacants supplies and reports the selected row back to
 * it. The constructor builds the controls but no rows; Actualiser fills them by loading the
 * options, asking the supplier, then rebuilding FLignes, which painting, selection and totals all
 * read by row index. A change of option goes through OptionsChangees, which stores it and calls
 * Actualiser, while a change of period just recomputes the totals. FRemplissage marks the moments
 * when the code itself fills the combo boxes, so that their signals are ignored.
 */
#include "absences/ui/FrameSelectionRemplacant.h"

#include "absences/WinAbsen.h"
#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/files/Proprietes.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace frame_selection_remplacant {

constexpr int32_t HauteurLigneFSR = 17, HauteurOptionsFSR = 48, HauteurAutresFSR = 22;
// Cannot meet another value of the period box: 0 is the whole year, 1 to 55 are weeks, and months
// are above 65535.
constexpr int32_t ObjetToutesSemainesFSR = -65536;

const char* CleTitreGenre(uint8_t genre)
{
    static const char* const cles[] = {
        "FrameSelectionRemplacantProfesseursDisponibles", "FrameSelectionRemplacantGroupesDisponibles",
        "FrameSelectionRemplacantClassesDisponibles", "FrameSelectionRemplacantPartiesDisponibles",
        "FrameSelectionRemplacantSallesDisponibles"};
    // The titles are indexed by the genre; any genre above 4 takes the last one.
    return cles[std::min<uint8_t>(genre, 4)];
}

std::string DureeDePlaces(uint32_t places)
{
    return TOutilDuree::DureeEnChaine(AffecterDuree(double(places) * InfosBase().DureePlace));
}

} // namespace frame_selection_remplacant
namespace fsr = frame_selection_remplacant;

const char* TitreGenreSelectionRemplacant(uint8_t genre) { return fsr::CleTitreGenre(genre); }

TFrameSelectionRemplacant::TFrameSelectionRemplacant(QWidget* owner, uint8_t genre,
                                                     IFournisseurRemplacants* fournisseur, TProprietes* proprietes)
    : TQxSkinFrame(owner), FProprietes(proprietes), FFournisseur(fournisseur), FGenre(genre)
{
    setObjectName(QStringLiteral("FrameSelectionRemplacant"));
    PanelOptionsLieesAuxAbsences = new QWidget(this);
    PanelOptionsLieesAuxAbsences->setObjectName(QStringLiteral("PanelOptionsLieesAuxAbsences"));
    auto* label = new QLabel(TexteTraduit("FrameSelectionRemplacantChercherParmi"), PanelOptionsLieesAuxAbsences);
    label->setObjectName(QStringLiteral("LabelOptions"));
    label->setGeometry(4, 4, 90, 20);
    ComboOptions = new QComboBox(PanelOptionsLieesAuxAbsences);
    ComboOptions->setObjectName(QStringLiteral("ComboOptions"));
    for (int32_t i = 0; i < NombreOptionsRechercheRemplacant; ++i)
        ComboOptions->addItem(TexteTraduit(CleOptionRechercheRemplacant(i)));
    ComboOptions->setCurrentIndex(0);
    CBOptionsMatiere = new TQxSkinCheckBox(PanelOptionsLieesAuxAbsences);
    CBOptionsMatiere->setObjectName(QStringLiteral("CBOptionsMatiere"));
    CBOptionsMatiere->SetCaption(TexteTraduit("FrameSelectionRemplacantTenirCompteMatiere"));
    PanelAutresOptions = new QWidget(this);
    PanelAutresOptions->setObjectName(QStringLiteral("PanelAutresOptions"));
    CBOptionsEquipePeda = new TQxSkinCheckBox(PanelAutresOptions);
    CBOptionsEquipePeda->setObjectName(QStringLiteral("CBOptionsEquipePeda"));
    CBOptionsEquipePeda->SetCaption(TexteTraduit("FrameSelectionRemplacantSelonEquipe"));
    // For other genres the two option panels are hidden but their controls exist, so Actualiser
    // sets them without a test. ComboPeriode, in contrast, stays null and must be tested.
    const bool professeurs = genre == GenreRessource::Professeur;
    PanelOptionsLieesAuxAbsences->setVisible(professeurs);
    PanelAutresOptions->setVisible(professeurs);

    ListeRemplacants = new TQxSkinListe(this);
    ListeRemplacants->setObjectName(QStringLiteral("ListeRemplacants"));
    TVokStringList* l = ListeRemplacants->Liste();
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    l->SetDefaultRowHeight(fsr::HauteurLigneFSR);
    l->SetVokOptions(AvecModification);
    l->SetOptions(l->Options() | goHorzLine);
    ListeRemplacants->SetScrollBars(TScrollStyle::ssVertical);
    ListeRemplacants->LibelleSelection().SetVisible(false);
    ListeRemplacants->LibelleExtraction().SetVisible(false);
    // Runs before ComboPeriode exists; the title drawer looks the member up each time it paints,
    // so this order works.
    ConstruireColonnes();
    if (professeurs) {
        // A child of the inner list, so that the title drawer can place it with the coordinates of
        // the header cell.
        ComboPeriode = new QComboBox(ListeRemplacants->Liste());
        ComboPeriode->setObjectName(QStringLiteral("ComboPeriode"));
        ComboPeriode->resize(120, 20);
        connect(ComboPeriode, &QComboBox::currentIndexChanged, this, [this] {
            // Clearing and filling the box also change its index; without this test each refill
            // would recompute the totals on a box still being filled.
            if (!FRemplissage) {
                RecalculerCumuls();
                ListeRemplacants->Liste()->Invalidate();
            }
        });
    }
    ListeRemplacants->SurSelection = [this](QObject*) { SelectionChangee(); };
    ListeRemplacants->OnDblClick = [this](QObject*) {
        // A double click with no candidate row selected is not passed on.
        if (LigneChoisie() >= 0 && FFournisseur)
            FFournisseur->RemplacantActive();
    };
    connect(ComboOptions, &QComboBox::currentIndexChanged, this, [this] {
        if (!FRemplissage)
            OptionsChangees();
    });
    // No test of FRemplissage here: Actualiser sets the two boxes through CocherSansNotification.
    CBOptionsMatiere->OnClick = [this](QObject*) { OptionsChangees(); };
    CBOptionsEquipePeda->OnClick = [this](QObject*) { OptionsChangees(); };
    Disposer();
}

void TFrameSelectionRemplacant::ConstruireColonnes()
{
    TQxSkinListe* liste = ListeRemplacants;
    liste->SupprimerColonnes();
    // Makes the title drawer of one column. It keeps the bare pointer `nom`, so the name must
    // outlive the list; the calls below pass literals.
    const auto titre = [this](const char* nom) {
        return [this, nom](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (!p)
                return;
            QString t;
            const std::string n = nom;
            if (n == "1")
                t = TexteTraduit("FrameSelectionRemplacantNom");
            else if (n == "2")
                t = FEnDurees ? QString::fromStdString(TraduireCleFormat("FrameSelectionRemplacantPotentiel",
                                                                         {"\n", fsr::DureeDePlaces(FTotal)}))
                              : QString::fromStdString(TraduireCleFormat("FrameSelectionRemplacantNombresPlaces", {"\n"}));
            else
                t = TexteTraduit("FrameSelectionRemplacantTotal");
            p->save();
            QFont f = p->font();
            f.setBold(true);
            p->setFont(f);
            // The period column keeps its title in the upper half and leaves the lower one to the
            // combo box. In a header 42 high starting at 0, the title takes 0 to 20 and the box,
            // 20 high, starts at 41 - 20 = 21.
            const QRect zone = n == "COL_CUMUL_COMBO" ? QRect(r.left(), r.top(), r.width(), r.height() / 2) : r;
            p->drawText(zone.adjusted(3, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, t);
            p->restore();
            // Moved at each painting of the header, so the box follows its column when the widths
            // change.
            if (n == "COL_CUMUL_COMBO" && ComboPeriode)
                ComboPeriode->move(r.left() + (r.width() - ComboPeriode->width()) / 2, r.bottom() - ComboPeriode->height());
        };
    };
    // The number bound here is the one DessinerCellule tests: 1 the name, 2 the amount, 3 the
    // total over the period.
    const auto cellule = [this](int32_t colonne) {
        return [this, colonne](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState etat) {
            DessinerCellule(colonne, ligne, r, (etat & gdSelected) != 0);
        };
    };
    liste->AjouterColonne("1", 155, titre("1"), nullptr, cellule(1), nullptr, "");
    if (FGenre == GenreRessource::Professeur) {
        liste->AjouterColonne("2", 75, titre("2"), nullptr, cellule(2), nullptr, "");
        liste->AjouterColonne("COL_CUMUL_COMBO", 120, titre("COL_CUMUL_COMBO"), nullptr, cellule(3), nullptr, "");
    }
    // Two text lines for teachers, 2 * 17 + 8 = 42, which also makes room for the period box.
    liste->AffecterHauteurLigne(0, FGenre == GenreRessource::Professeur ? 2 * fsr::HauteurLigneFSR + 8 : fsr::HauteurLigneFSR);
}

void TFrameSelectionRemplacant::DessinerCellule(int32_t colonne, int32_t ligne, QRect& r, bool choisie)
{
    QPainter* p = ListeRemplacants->Liste()->Canvas();
    // The grid counts its header row, FLignes does not: grid row 1 is FLignes[0]. A row without an
    // entry is left undrawn.
    const int32_t i = ligne - ListeRemplacants->Liste()->FixedRows();
    if (!p || i < 0 || size_t(i) >= FLignes.size())
        return;
    const TLigne& l = FLignes[size_t(i)];
    // The two special rows carry FTotal as their amount, so they never count as partial.
    const bool partielle = l.Montant < FTotal;
    QString t;
    if (colonne == 1) {
        if (l.Ressource == LigneRemplacant::Aucun)
            t = TexteTraduit("WinConstAucun");
        else if (l.Ressource == LigneRemplacant::Permanence)
            t = TexteTraduit("WinConstPermanence");
        else {
            std::string nom;
            const int32_t forme = PreferencesUtilisateur().AffichageNomParties == 2 ? 2 : 3;
            NomRessource(FGenre, uint32_t(l.Ressource), forme, nom, forme);
            // A room attached to a group shows the group's name after its own, in parentheses.
            if (FGenre == GenreRessource::Salle)
                if (const uint32_t liee = GroupeDeSallesDeSalle(uint32_t(l.Ressource)); liee != 0)
                    nom += " (" + NomSalle(liee) + ")";
            t = QString::fromStdString(nom);
        }
    } else if (colonne == 2) {
        t = FEnDurees ? QString::fromStdString(fsr::DureeDePlaces(l.Montant)) : QString::number(l.Montant);
    } else if (l.Ressource > 0) {
        // The special rows have no total, so their third cell stays empty.
        t = QString::fromStdString(fsr::DureeDePlaces(l.Cumul));
    }
    p->save();
    // A partial row stays lighter; chosen, it is read on the selection's blue.
    p->setPen(partielle ? (choisie ? QColor(0xE8, 0xE8, 0xE8) : QColor(0x80, 0x80, 0x80)) : QColor(Qt::black));
    p->drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | (colonne == 1 ? Qt::AlignLeft : Qt::AlignRight), t);
    p->restore();
}

void TFrameSelectionRemplacant::OptionsChangees()
{
    // The index is -1 when the box has no current entry; the first option is then taken.
    FOptions.Recherche = std::max(ComboOptions->currentIndex(), 0);
    FOptions.Matiere = CBOptionsMatiere->Checked();
    FOptions.EquipePedagogique = CBOptionsEquipePeda->Checked();
    if (FProprietes) {
        // Reads what is stored before replacing the three values shown here, so whatever else Lire
        // loads is written back as it was.
        TOptionsSelectionRemplacant stockees;
        stockees.Lire(*FProprietes);
        stockees.Recherche = FOptions.Recherche;
        stockees.Matiere = FOptions.Matiere;
        stockees.EquipePedagogique = FOptions.EquipePedagogique;
        stockees.Ecrire(*FProprietes);
    }
    // Must follow the writing: Actualiser reads the options again from the properties and would
    // otherwise bring back the former ones.
    Actualiser();
}

void TFrameSelectionRemplacant::Actualiser()
{
    // Setting the combo box below would otherwise call OptionsChangees, which calls Actualiser
    // again.
    FRemplissage = true;
    if (FProprietes)
        FOptions.Lire(*FProprietes);
    ComboOptions->setCurrentIndex(FOptions.Recherche);
    // Shown as stored without a notice: a notice would store the boxes one by one, the second one not read yet.
    CBOptionsMatiere->CocherSansNotification(FOptions.Matiere);
    CBOptionsEquipePeda->CocherSansNotification(FOptions.EquipePedagogique);
    FRemplissage = false;
    // The search box is hidden for other genres, so its value is not used for them: they always
    // search with option 1.
    const int32_t option = FGenre == GenreRessource::Professeur ? FOptions.Recherche : 1;
    const TypeDiagnostics ignores = DiagnosticsIgnoresParOption(option);
    TOptionsSelectionRemplacant options = FOptions;
    options.Recherche = option;
    // Holds its own copy of the options, including the option forced above; later changes to
    // FOptions do not affect it.
    const TEvaluationRemplacement::TFiltre filtre = [options](bool autreGenre, uint32_t cours, uint32_t matiere) {
        return FiltrerCandidat(options, autreGenre, cours, matiere);
    };
    TFournitureRemplacants f;
    if (FFournisseur)
        FFournisseur->FournirRemplacants(ignores, filtre, f);
    // Copied before the rest is built: RemplirComboPeriode reads FSemaines, and the rows below are
    // compared with FTotal.
    FTotal = f.Total;
    FEnDurees = f.EnDurees;
    FSemaines = f.Semaines;
    RemplirComboPeriode();
    FLignes.clear();
    FSpeciales = 0;
    if (FGenre == GenreRessource::Professeur && (f.Aucun || f.Permanence)) {
        // The increment gives each special row its key, starting at 1: with both present, Aucun
        // has 1 and Permanence 2; Permanence alone has 1.
        if (f.Aucun)
            FLignes.push_back({++FSpeciales, LigneRemplacant::Aucun, FTotal, 0});
        if (f.Permanence)
            FLignes.push_back({++FSpeciales, LigneRemplacant::Permanence, FTotal, 0});
    }
    std::vector<TLigne> ressources;
    // Teachers are listed even when they cover part of the request; for other genres a candidate
    // below FTotal is dropped. Keys are shifted past the special rows: with two of them, position
    // 5 gets key 7.
    for (const auto& [ressource, montant] : f.Resultat)
        if (FGenre == GenreRessource::Professeur || montant >= FTotal)
            ressources.push_back({PositionDeRessource(FGenre, ressource) + FSpeciales, int32_t(ressource), montant, 0});
    std::sort(ressources.begin(), ressources.end(), [](const TLigne& a, const TLigne& b) { return a.Cle < b.Cle; });
    // Appended after the sort, so the special rows stay on top whatever the keys of the others.
    FLignes.insert(FLignes.end(), ressources.begin(), ressources.end());
    // Needs both the rows and the refilled period box, so it comes after them and before the
    // repaint.
    RecalculerCumuls();
    // One more row for the header.
    ListeRemplacants->SetRowCount(int32_t(FLignes.size()) + 1);
    // A row number kept from the former list could now point to another candidate. A caller that
    // wants its choice back calls SelectionnerRessource afterwards.
    ListeRemplacants->ViderSelection();
    ListeRemplacants->Liste()->Invalidate();
}

void TFrameSelectionRemplacant::RemplirComboPeriode()
{
    if (!ComboPeriode)
        return;
    // Set back to false at the end rather than to its former value, so this must not be called in
    // the middle of another filling; Actualiser has finished its own before the call.
    FRemplissage = true;
    ComboPeriode->clear();
    ComboPeriode->addItem(TexteTraduit("FicSelecAnneeComplete"), 0);
    for (int32_t w = 1; w <= 55; ++w)
        if (FSemaines.Contient(w))
            ComboPeriode->addItem(TexteTraduit("FicSelecSemaine") + QStringLiteral(" ") + QString::number(w), w);
    // More than two entries means the whole year and at least two weeks; with a single week this
    // choice would repeat it.
    if (ComboPeriode->count() > 2)
        ComboPeriode->addItem(TexteTraduit("FicSelecRemplacant_ToutesSemaines"), fsr::ObjetToutesSemainesFSR);
    std::vector<int32_t> mois;
    for (int32_t w = 1; w <= 55; ++w) {
        if (!FSemaines.Contient(w))
            continue;
        uint16_t a = 0, m = 0, j = 0;
        // A week counts for the month of its first day alone: one starting on 30 September adds
        // September, not October.
        DecodeDate(InfosBase().DateDebutAnnee + 7.0 * (w - 1), a, m, j);
        // Year in the high half, month in the low one: September 2024 gives 2024 * 65536 + 9 =
        // 132644873. Sorting these numbers therefore puts December 2024 before January 2025.
        const int32_t objet = int32_t(a) * 65536 + m;
        if (std::find(mois.begin(), mois.end(), objet) == mois.end())
            mois.push_back(objet);
    }
    std::sort(mois.begin(), mois.end());
    for (int32_t objet : mois)
        ComboPeriode->addItem(TexteTraduit("FicSelecMoisDe") + QStringLiteral(" ") +
                                  QString::fromStdString(FormatSettings().LongMonthNames[size_t((objet & 0xFFFF) - 1)]),
                              objet);
    // Each refill returns to the whole year, so a period chosen earlier is not kept.
    ComboPeriode->setCurrentIndex(0);
    FRemplissage = false;
}

void TFrameSelectionRemplacant::PeriodeChoisie(double& debut, double& fin) const
{
    const double d0 = InfosBase().DateDebutAnnee, f0 = InfosBase().DateFinAnnee;
    debut = d0;
    fin = f0;
    // Without the box, or with no current entry, the value is 0 and the whole year is returned.
    const int32_t objet = ComboPeriode ? ComboPeriode->currentData().toInt() : 0;
    if (objet == 0)
        return;
    if (objet == fsr::ObjetToutesSemainesFSR) {
        // Runs from the first week to the last without skipping gaps: weeks 3, 4 and 7 give d0 +
        // 14 to d0 + 48.
        debut = d0 + 7.0 * (TMethodesDomaine::PremiereSemaine(FSemaines) - 1);
        fin = d0 + 7.0 * TMethodesDomaine::DerniereSemaine(FSemaines) - 1;
    } else if (objet > 65535 && (objet & 0xFFFF) != 0) {
        // Undoes the packing made in RemplirComboPeriode. The end is the day before the next
        // month's first, with December passing to January of the next year, and both ends are kept
        // within the year's dates.
        const int32_t a = objet >> 16, m = objet & 0xFFFF;
        debut = std::max(EncodeDate(a, m, 1), d0);
        const double suivant = m == 12 ? EncodeDate(a + 1, 1, 1) : EncodeDate(a, m + 1, 1);
        fin = std::min(suivant - 1, f0);
    } else {
        // Both days are included: week 1 is d0 to d0 + 6, week 3 is d0 + 14 to d0 + 20.
        debut = d0 + 7.0 * (objet - 1);
        fin = d0 + 7.0 * objet - 1;
    }
}

void TFrameSelectionRemplacant::RecalculerCumuls()
{
    if (FGenre != GenreRessource::Professeur)
        return;
    double debut = 0, fin = 0;
    PeriodeChoisie(debut, fin);
    // To be run again whenever the rows or the period change, since painting shows the stored
    // value. Special rows, whose numbers are negative, get 0.
    for (TLigne& l : FLignes)
        l.Cumul = l.Ressource > 0 ? CumulRemplacements(uint32_t(l.Ressource), debut, fin) : 0;
}

int32_t TFrameSelectionRemplacant::LigneChoisie() const
{
    if (ListeRemplacants->NombreLignesSelectionnees() == 0)
        return -1;
    // Turns the grid row into an index of FLignes by removing the header; the header itself or a
    // row past the end gives -1.
    const int32_t i = int32_t(ListeRemplacants->LigneSelectionnee(1)) - ListeRemplacants->Liste()->FixedRows();
    return i >= 0 && size_t(i) < FLignes.size() ? i : -1;
}

void TFrameSelectionRemplacant::SelectionChangee()
{
    if (!FFournisseur)
        return;
    const int32_t i = LigneChoisie();
    if (i < 0)
        FFournisseur->RemplacantChoisi(LigneRemplacant::Rien, false);
    else
        FFournisseur->RemplacantChoisi(FLignes[size_t(i)].Ressource, FLignes[size_t(i)].Montant >= FTotal);
}

void TFrameSelectionRemplacant::SelectionnerRessource(int32_t ressource)
{
    // Cleared first, so that 0 or a resource missing from the list leaves no row selected. The
    // special rows can be asked for by their negative numbers.
    ListeRemplacants->ViderSelection();
    if (ressource != 0)
        for (size_t i = 0; i < FLignes.size(); ++i)
            if (FLignes[i].Ressource == ressource) {
                ListeRemplacants->SelectionnerLigne(uint32_t(i) + uint32_t(ListeRemplacants->Liste()->FixedRows()));
                break;
            }
    ListeRemplacants->Liste()->Invalidate();
}

int32_t TFrameSelectionRemplacant::HauteurPreferee() const
{
    // Room for at least 10 rows and at most 20, whatever the list holds: 3 candidates still count
    // 10 * 17 = 170 plus 9 separating lines. Both option panels add 48 + 22 = 70.
    const int32_t lignes = std::clamp(int32_t(FLignes.size()), 10, 20);
    int32_t h = lignes * fsr::HauteurLigneFSR + (lignes - 1) * TQxSkinListe::LargeurTraitListe() +
                ListeRemplacants->HauteurLigneGrille(0) + 8 + 2;
    // Unlike isVisible, this is true for a shown panel even while the frame itself is not yet on
    // screen, so the height can be asked for beforehand.
    if (PanelOptionsLieesAuxAbsences->isVisibleTo(this))
        h += fsr::HauteurOptionsFSR;
    if (PanelAutresOptions->isVisibleTo(this))
        h += fsr::HauteurAutresFSR;
    return h;
}

void TFrameSelectionRemplacant::AjusterALaFiche()
{
    if (QWidget* parent = parentWidget())
        resize(parent->size());
    // Called directly because a resize to the same size sends no event, and a hidden widget
    // receives its event only when shown.
    Disposer();
}

void TFrameSelectionRemplacant::resizeEvent(QResizeEvent* e)
{
    TQxSkinFrame::resizeEvent(e);
    Disposer();
}

void TFrameSelectionRemplacant::Disposer()
{
    const int32_t w = width();
    // Running top of the next block: a hidden panel adds nothing, so the list moves up into its
    // place.
    int32_t y = 0;
    if (PanelOptionsLieesAuxAbsences->isVisibleTo(this)) {
        PanelOptionsLieesAuxAbsences->setGeometry(0, y, w, fsr::HauteurOptionsFSR);
        ComboOptions->setGeometry(96, 2, std::max(w - 100, 80), 22);
        CBOptionsMatiere->setGeometry(4, 26, std::max(w - 8, 80), 20);
        y += fsr::HauteurOptionsFSR;
    }
    if (PanelAutresOptions->isVisibleTo(this)) {
        PanelAutresOptions->setGeometry(0, y, w, fsr::HauteurAutresFSR);
        CBOptionsEquipePeda->setGeometry(4, 1, std::max(w - 8, 80), 20);
        y += fsr::HauteurAutresFSR;
    }
    // The 75 and 120 taken off below are the widths ConstruireColonnes gives the other two teacher
    // columns, and must change with them. At a width of 500 the name gets 500 - 199 = 301 less the
    // scroll bar, and never under 100.
    ListeRemplacants->setGeometry(0, y, w, std::max(height() - y, 40));
    // The name column takes the free width.
    if (FGenre == GenreRessource::Professeur)
        ListeRemplacants->AffecterLargeurColonneNommee(
            "1", std::max(w - 75 - 120 - TQxSkinListe::LargeurAscenseur() - 4, 100));
    else
        ListeRemplacants->AffecterLargeurColonneNommee("1", std::max(w - TQxSkinListe::LargeurAscenseur() - 4, 100));
}
