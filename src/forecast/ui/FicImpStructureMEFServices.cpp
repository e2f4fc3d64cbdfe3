/*
 * Lays out and draws the services of the chosen MEF, as a list per MEF or as one merged list.
 * DisposerLignes collects the blocks through Blocs, then ConstruireImpressionServicesMEF turns
 * them into paged lines and measures the longest subject and discipline. DefinirColonnes uses
 * those two lengths for the column widths, so it depends on the lines having been built first.
 * DessinerCellule then paints the current line cell by cell. Reading the services goes through the
 * row table shared with the detail display, which is rebuilt for the print and restored
 * afterwards.
 */
#include "forecast/ui/FicImpStructureMEFServices.h"

#include "forecast/ui/ActiviteServiceImpression.h"
#include "forecast/ui/FicListeMEF.h"
#include "forecast/ui/ImpressionsPrevision.h"

#include "forecast/displays/WinAffMEF.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/TexteTraduit.h"
#include "exchange/gep/import/GEPStruc.h"
#include "framework/files/Proprietes.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "model/records/Niveaux.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace fic_imp_structure_mef_services {

namespace G = GenreLigneServicesMEFImp;
namespace T = TexteServicesMEFImp;

// The starting point of the other line builders: black text on white in every background slot, so
// they set just what differs.
TLigneImpServicesMEF Ligne(uint8_t genre)
{
    TLigneImpServicesMEF l;
    l.Genre = genre;
    l.CouleurTexte = clBlack;
    l.Fonds.fill(clWhite);
    return l;
}

TLigneImpServicesMEF Bande(const std::string& libelle, TColor couleur)
{
    TLigneImpServicesMEF l = Ligne(G::Bande);
    // A band has a single text, kept in the subject slot because DessinerCellule reads it there
    // when it draws the band across the row.
    l.Textes[T::Matiere] = libelle;
    l.Gras = true;
    l.CouleurTexte = clWhite;
    l.Fonds.fill(couleur);
    return l;
}

// Texts and colours of one service row. The slots of Fonds are read by DessinerCellule as 0
// activity, 1 subject, 2 the ordinary columns, 3 hours per pupil and 4 head count; changing a slot
// here means changing it there too.
TLigneImpServicesMEF Service(const TLigneServiceMEF& r, const TBlocServicesMEF& bloc, const TContexteImpServicesMEF& c)
{
    TLigneImpServicesMEF l = Ligne(G::Service);
    l.Active = !r.Desactivee;
    l.SousService = r.EstSousService;
    l.AvecSousServices = r.ASousServices;
    l.Textes[T::Matiere] = TexteLibelleService(r);
    l.Textes[T::Discipline] = TexteDisciplineService(r);
    l.Textes[T::GEPEnseignee] = TexteDureeEnseigneeGEP(r);
    // A service split into sub-services keeps its label, discipline and taught hours; the other
    // cells stay empty on its own line.
    if (!r.ASousServices) {
        l.Textes[T::Effectif] = TexteEffectifService(r);
        l.Textes[T::Ponderation] = TextePonderationService(r);
        l.Textes[T::Modalite] = TexteModaliteService(r);
        l.Textes[T::GEPMinMax] = TexteDureeMinMaxGEP(r);
        l.Textes[T::GEPDedoublee] = TexteDureeDedoubleeGEP(r);
        l.Textes[T::ETAClasse] = TexteDureeEnseigneeETA(r);
        l.Textes[T::ETADedoublee] = TexteDureeDedoubleeETA(r);
        l.Textes[T::ETAReduite] = TexteDureeReduiteETA(r);
        l.Textes[T::ElevesParGroupe] = TexteEffectifParGroupeService(r);
        l.Textes[T::HeuresParEleve] = TexteDureeEnseigneeEleve(r);
    }
    const TColor p = c.CouleurImpression;
    // The head count cell gets the print colour when PositionMEF is 0. Otherwise the count turns
    // red if it exceeds the MEF's: 30 pupils against 28 is red, 28 against 28 stays black.
    if (r.PositionMEF == 0)
        l.Fonds[4] = p;
    else if (bloc.EffectifMEF < r.Effectif)
        l.CouleurTexte = clRed;
    // A sub-service is italic with its hours per pupil cell coloured. When deactivated, slots 0 to
    // 2 are coloured as well, and slot 4 keeps what the head count test above gave it.
    if (r.EstSousService) {
        l.Italique = true;
        l.Fonds[3] = p;
        if (r.Desactivee)
            std::fill(l.Fonds.begin(), l.Fonds.begin() + 3, p);
    } else if (r.Desactivee) {
        // A deactivated service is coloured right across in black and white; in colour the
        // activity slot 0 stays white.
        std::fill(l.Fonds.begin() + (c.NoirEtBlanc ? 0 : 1), l.Fonds.end(), p);
    }
    return l;
}

// The lines that open a block, and open it again on a following page with the continued mark after
// the name. They number four with a title and two without.
std::vector<TLigneImpServicesMEF> Entetes(const TBlocServicesMEF& bloc, const TContexteImpServicesMEF& c, bool suite)
{
    std::vector<TLigneImpServicesMEF> lignes;
    if (bloc.AvecTitre) {
        TLigneImpServicesMEF t = Ligne(G::TitreMEF);
        t.NomMEF = suite ? bloc.Nom + " " + c.Suite : bloc.Nom;
        t.LigneCodeMEF = bloc.LigneCode;
        t.Gras = true;
        lignes.push_back(std::move(t));
        // The title is drawn two rows high, so this blank line has to follow it directly to hold
        // the lower half.
        lignes.push_back(Ligne(G::Blanche));
    }
    TLigneImpServicesMEF t1 = Ligne(G::Titre1);
    t1.Textes = c.Titres1;
    // These two slots carry the group titles, drawn over three and five columns; the titles of the
    // single columns under them are in Titres2.
    t1.Textes[T::GEPEnseignee] = c.TitreGEP;
    t1.Textes[T::ETAClasse] = c.TitreEtablissement;
    lignes.push_back(std::move(t1));
    TLigneImpServicesMEF t2 = Ligne(G::Titre2);
    t2.Textes = c.Titres2;
    lignes.push_back(std::move(t2));
    return lignes;
}

bool Imprimee(const TLigneServiceMEF& r, const TOptionsImpServicesMEF& o)
{
    // Band rows, recognised by a subject of 0, pass whatever the option says; a deactivated
    // service passes only when the option asks for it.
    return o.AvecServicesDesactives || r.Matiere == 0 || !r.Desactivee;
}

} // namespace fic_imp_structure_mef_services
namespace fimefs = fic_imp_structure_mef_services;

// Lmax and Dmax are only raised here, never reset, so the caller must set them to zero before a
// new layout.
std::vector<TLigneImpServicesMEF> ConstruireImpressionServicesMEF(const std::vector<TBlocServicesMEF>& blocs,
                                                                  const TContexteImpServicesMEF& c, size_t& Lmax,
                                                                  size_t& Dmax)
{
    namespace G = GenreLigneServicesMEFImp;
    namespace T = TexteServicesMEFImp;
    const TOptionsImpServicesMEF& o = c.Options;
    // A page per MEF has no meaning in the merged list, so both options are required.
    const bool unParPage = o.UneListeParMEF && o.UnMEFParPage;
    TPaginationListe<TLigneImpServicesMEF> pages(c.LignesParPage, [] { return fimefs::Ligne(G::Blanche); });
    std::string bande;
    bool suiteDeBande = false;
    for (const TBlocServicesMEF& bloc : blocs) {
        // Bands are not counted: a block whose bands hold nothing but deactivated services counts
        // as zero.
        const auto services = std::count_if(bloc.Lignes.begin(), bloc.Lignes.end(), [&](const TLigneServiceMEF& r) {
            return r.Matiere != 0 && fimefs::Imprimee(r, o);
        });
        // A MEF none of whose services is printed is left out.
        if (!o.AvecServicesDesactives && services == 0)
            continue;
        // The headers of a titled block take four lines. With four left they would end the page
        // with no service under them; with five, one service still fits. This does not apply to
        // the first block, nor when each MEF has its own page.
        if (!pages.Lignes().empty() && !unParPage && pages.PlaceRestante() <= 4)
            pages.NouvellePage();
        // The lambda holds bloc, bande and suiteDeBande by reference, so headers made for a later
        // page show their values at that moment.
        pages.PoursuivreBloc([&](bool suite) {
            std::vector<TLigneImpServicesMEF> lignes = fimefs::Entetes(bloc, c, suite);
            // The merged list names the band it goes on with.
            if (suite && suiteDeBande && !bande.empty())
                lignes.push_back(fimefs::Bande(bande + "   (suite)", c.CouleurBande));
            return lignes;
        });
        for (const TLigneServiceMEF& r : bloc.Lignes) {
            if (!fimefs::Imprimee(r, o))
                continue;
            TLigneImpServicesMEF l;
            if (r.Matiere == 0) {
                bande = r.Libelle;
                l = fimefs::Bande(bande, c.CouleurBande);
            } else {
                l = fimefs::Service(r, bloc, c);
                // Sub-services are left out of the measure; DessinerCellule prints them in a
                // smaller font.
                if (!r.EstSousService) {
                    Lmax = std::max(Lmax, CaracteresImpPrevision(l.Textes[T::Matiere]));
                    Dmax = std::max(Dmax, CaracteresImpPrevision(l.Textes[T::Discipline]));
                }
            }
            // Must be set before Ajouter, since the header lambda reads it. When the line to place
            // is a service of the merged list, the headers of a following page repeat its band;
            // when the line is itself a band, they do not, or two bands would follow each other.
            suiteDeBande = !o.UneListeParMEF && r.Matiere != 0;
            pages.Ajouter(std::move(l));
        }
        pages.TerminerBloc();
        if (unParPage)
            pages.NouvellePage();
        else
            pages.Lignes().push_back(fimefs::Ligne(G::Blanche));
    }
    // Lignes() gives access to the vector inside pages; the move hands it over instead of copying
    // every line.
    return std::move(pages.Lignes());
}

// Computes the widths in the unit of P: first the wished widths, then either the spare room is
// shared out or everything is shrunk to fit. The result follows the printed order, activity first,
// and must match the columns DefinirColonnes puts in FColonnes.
std::vector<double> LargeursColonnesServicesMEF(double P, double N9, double NW, size_t Lmax, size_t Dmax,
                                                const TOptionsImpServicesMEF& o, bool noirEtBlanc)
{
    // Keeps the widths above zero if the font measures come in as 0.
    N9 = std::max(1.0, N9);
    NW = std::max(1.0, NW);
    // As 0 or 1, the options switch the terms of the optional columns on and off in the sums
    // below.
    const double g = o.AvecHeuresGEP ? 1 : 0, p = o.AvecPonderation ? 1 : 0, m = o.AvecModalite ? 1 : 0;
    double W5 = ArrondiBas(6 * N9), W3 = ArrondiBas(5 * N9), W6 = ArrondiBas(11 * N9), W4 = ArrondiBas(2.5 * NW);
    double W1 = ArrondiBas(0.58 * NW * double(Lmax)), W2 = ArrondiBas(0.58 * NW * double(Dmax));
    double W0 = ArrondiBas(noirEtBlanc ? 0.58 * 7 * NW : 1.7 * NW);
    // The number of columns of width W5: the last five, the weighting if printed, and two of the
    // three management hours columns. The third of those, the min-max one, is W6 wide. With every
    // option on, k is 8.
    const double k = 5 + p + 2 * g;
    const double total = k * W5 + g * W6 + W3 + m * W4 + W0 + W1 + W2;
    // The spare width goes one third to the discipline and two thirds to the subject. With N9 10,
    // NW 20, Lmax 20, Dmax 10, every option on and colour, the total is 1072; for P 1372 the spare
    // 300 takes the discipline from 116 to 216 and the subject from 232 to 432.
    if (P >= total) {
        W2 += ArrondiBas((P - total) / 3);
        W1 += ArrondiBas(2 * (P - total) / 3);
    } else {
        // Too narrow: the numeric columns shrink to a common base a, capped at the wished W5. With
        // the same measures and P 840, a is 840 / 14 = 60, so W3, W4 and W0 become 40 and W6
        // becomes 120.
        const double a = std::min(W5, ArrondiBas(P / (9 + 3 * g + p + m)));
        W5 = a;
        W3 = W4 = ArrondiBas(a / 1.5);
        W6 = 2 * a;
        W0 = noirEtBlanc ? a : W3;
        // Subject and discipline share what is left, whatever their texts need. In that example V
        // is 840 - 480 - 120 - 40 - 40 - 40 = 120, giving 40 to the discipline and 80 to the
        // subject.
        const double V = P - k * W5 - g * W6 - W3 - m * W4 - W0;
        W2 = ArrondiBas(V / 3);
        W1 = ArrondiBas(V - W2);
    }
    // Activity, subject, discipline and head count are always there; the optional widths come next
    // in the order in which DefinirColonnes adds their columns.
    std::vector<double> w{W0, W1, W2, W3};
    if (o.AvecPonderation)
        w.push_back(W5);
    if (o.AvecModalite)
        w.push_back(W4);
    if (o.AvecHeuresGEP)
        w.insert(w.end(), {W5, W6, W5});
    w.insert(w.end(), 5, W5);
    return w;
}

// ---- the form ----

namespace fic_imp_structure_mef_services {

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p = ParametresImpPrevisionSelection("FicImpStructureMEFServicesTitreFenetre",
                                                                 "FicImpStructureMEFServicesListeServices", 530, 5);
    p.GenreImpression = GenreImpressionColonnes::MEF;
    return p;
}

// The short label and value of a MEF column the title's code line repeats.
bool EtiquetteCode(const std::string& nom, const TLigneContenuMEF& m, std::string& texte)
{
    // For a column not named here the function returns false and leaves texte alone, so LigneCode
    // adds nothing. A MEF with 0 pupils per class shows "-".
    if (nom == "ColEffectifMEF")
        texte = TraduireCle("WinColonEffectifMEFCourt") + " : " + std::to_string(m.EffectifMEF);
    else if (nom == "ColNiveauMEF")
        texte = TraduireCle("WinColonNiveauMEFCourt") + " : " + LibelleNiveau(m.Niveau);
    else if (nom == "ColEffectifMEFParClasse")
        texte = TraduireCle("WinColonEffectifMEFParClasseCourt") + " : " +
                (m.EffectifParClasse != 0 ? std::to_string(m.EffectifParClasse) : std::string("-"));
    else if (nom == "ColCode2MEF")
        texte = TraduireCle("WinColonCode2MEFCourt") + " : " + m.Code2;
    else
        return false;
    return true;
}

std::string LigneCode(const TLigneContenuMEF& m)
{
    // The main code opens the line whatever columns are shown; the others follow, parted by " - ".
    std::string ligne = TraduireCle("WinColonCode1MEFCourt") + " : " + m.Code;
    constexpr uint8_t Contexte = 3;
    ParcourirDefinitionsDuGenre(Contexte, GenreImpressionColonnes::MEF, int32_t(IndexColonnesPosition),
                                [&](const TDefinitionColonne& d, uint32_t) {
                                    std::string texte;
                                    // A column is repeated only if it is both offered and
                                    // displayed, so the line follows the user's choice of columns.
                                    if ((d.Options & OptionsColonne::Proposee) && (d.Options & OptionsColonne::Affichee) &&
                                        EtiquetteCode(NomColonne(d), m, texte))
                                        ligne += " - " + texte;
                                    return true;
                                });
    return ligne;
}

// The pointer aims into the shared list and holds only until that list changes; null when the MEF
// is not in it.
const TLigneContenuMEF* LigneDuMEF(uint32_t mef)
{
    for (const TLigneContenuMEF& l : ContenuListeMEF())
        if (l.MEF == mef)
            return &l;
    return nullptr;
}

// The rows built for the print, in display order.
std::vector<TLigneServiceMEF> LignesEnOrdre(const std::vector<uint32_t>& mefs)
{
    // This rebuilds the row table shared with the detail display, so the rows are copied out
    // before another call replaces them. Blocs puts the display's own rows back at the end.
    ConstruireLignesServicesMEF(mefs);
    std::vector<TLigneServiceMEF> lignes;
    for (size_t i : OrdreAffichageServicesMEF())
        lignes.push_back(LignesServicesMEF()[i]);
    return lignes;
}

} // namespace fic_imp_structure_mef_services

TFicheImpStructureMEFServices::TFicheImpStructureMEFServices(QWidget* owner)
    : TFicheImpPrevision(fimefs::Parametres(), "CadreServicesMEF", 64, owner)
{
    if (!ContenuListeMEFExiste() || ContenuListeMEF().empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    TOptionsImpServicesMEF& o = FOptions;
    FUneListeParMEF = FCadre.Ajouter(FCadre.Disposition(), "CheckBoxUneListeParMEF", 10, 18,
                                     "FicImpStructureMEFServicesUneListeParMEF", "UneListeParMEF", true, o.UneListeParMEF);
    // This box has its own handler because it also governs the one MEF per page box.
    FUneListeParMEF->OnClick = [this](QObject*) { CheckBoxUneListeParMEFClick(); };
    FUnMEFParPage = FCadre.Ajouter(FCadre.Disposition(), "CheckBoxUnMEFParPage", 270, 18,
                                   "FicImpStructureMEFServicesUnMEFParPage", "UnMEFParPage", false, o.UnMEFParPage);
    FCadre.Ajouter(FCadre.Contenu(),
                   {{"CheckBoxAvecServicesDesactives", 10, 18, 250, "FicImpStructureMEFServicesAvecServDesact",
                     "AvecServicesDesactives", o.AvecServicesDesactives},
                    {"CheckBoxAvecHeuresGEP", 10, 40, 250, "FicImpStructureMEFServicesAvecHeuresGEP", "AvecHeuresGEP",
                     o.AvecHeuresGEP},
                    {"CheckBoxAvecPonderation", 270, 18, 250, "FicImpStructureMEFServicesAvecPonderation",
                     "AvecPonderation", o.AvecPonderation},
                    {"CheckBoxAvecModalite", 270, 40, 250, "FicImpStructureMEFServicesAvecModalite", "AvecModalite",
                     o.AvecModalite}},
                   true);
    // Looked up by the object name given in the list above; the two names must stay equal, as
    // OptionsChargees sets the caption through this pointer.
    FHeuresGEP = FCadre.Contenu()->findChild<TQxSkinCheckBox*>(QStringLiteral("CheckBoxAvecHeuresGEP"));
}

TFicheImpStructureMEFServices::~TFicheImpStructureMEFServices() = default;

void TFicheImpStructureMEFServices::CheckBoxUneListeParMEFClick()
{
    FOptions.UneListeParMEF = FUneListeParMEF->Checked();
    if (!FOptions.UneListeParMEF) {
        // Going back to the merged list clears the dependent choice in the box and in the options
        // alike, so the print cannot keep a page per MEF that the panel no longer shows.
        FUnMEFParPage->SetChecked(false);
        FOptions.UnMEFParPage = false;
    }
    FUnMEFParPage->setEnabled(FOptions.UneListeParMEF);
}

void TFicheImpStructureMEFServices::OptionsChargees()
{
    // The caption holds a place for the management software's name, filled in here.
    FHeuresGEP->SetCaption(QString::fromStdString(
        TraduireCleFormat("FicImpStructureMEFServicesAvecHeuresGEP", {NomLogicielGestion(0)})));
    // One MEF a page only with one list a MEF.
    FOptions.UnMEFParPage = FOptions.UneListeParMEF && FOptions.UnMEFParPage;
    // The box is brought in line with the corrected option, then greyed out when the merged list
    // is chosen.
    FUnMEFParPage->SetChecked(FOptions.UnMEFParPage);
    FUnMEFParPage->setEnabled(FOptions.UneListeParMEF);
}

void TFicheImpStructureMEFServices::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    TListeCardinauxTemporaire choisis;
    MEFSelectionnes(choisis.L);
    selection = int32_t(choisis.L.Nombre);
    // The extraction stands for the whole MEF list, as MEFImprimes prints it; tout stays at 0.
    extraction = ContenuListeMEFExiste() ? int32_t(ContenuListeMEF().size()) : 0;
    tout = 0;
}

std::vector<uint32_t> TFicheImpStructureMEFServices::MEFImprimes() const
{
    std::vector<uint32_t> mefs;
    if (!ContenuListeMEFExiste())
        return mefs;
    // The extraction prints the whole list without touching its selection.
    const bool tous = Imprimante()->RessourceExtraction();
    TListeCardinauxTemporaire choisis;
    MEFSelectionnes(choisis.L);
    // Walking the list rather than the selection gives the MEF in the order shown on screen, and
    // drops a selected MEF that the list does not hold.
    for (const TLigneContenuMEF& l : ContenuListeMEF()) {
        uint32_t position = 0;
        if (tous || ChercherDansListe(l.MEF, choisis.L, position))
            mefs.push_back(l.MEF);
    }
    return mefs;
}

std::vector<TBlocServicesMEF> TFicheImpStructureMEFServices::Blocs(const std::vector<uint32_t>& mefs) const
{
    std::vector<TBlocServicesMEF> blocs;
    // A MEF missing from the list leaves the name, code line and head count of the block as they
    // were.
    const auto titre = [](TBlocServicesMEF& b, uint32_t mef) {
        if (const TLigneContenuMEF* m = fimefs::LigneDuMEF(mef)) {
            b.Nom = m->LibelleLong;
            b.LigneCode = fimefs::LigneCode(*m);
            b.EffectifMEF = m->EffectifMEF;
        }
    };
    if (FOptions.UneListeParMEF) {
        for (uint32_t mef : mefs) {
            TBlocServicesMEF b;
            titre(b, mef);
            // One call per MEF, so that its services are not merged with those of the others.
            b.Lignes = fimefs::LignesEnOrdre({mef});
            blocs.push_back(std::move(b));
        }
    } else if (!mefs.empty()) {
        TBlocServicesMEF b;
        // The merged list has a title only when it covers a single MEF; for several, no one name
        // would fit. With no MEF at all there is no block.
        b.AvecTitre = mefs.size() == 1;
        titre(b, mefs.front());
        b.Lignes = fimefs::LignesEnOrdre(mefs);
        blocs.push_back(std::move(b));
    }
    // The detail display's rows back.
    TListeCardinauxTemporaire choisis;
    MEFSelectionnes(choisis.L);
    // Built from the selection and not from mefs: after an extraction the shared table holds the
    // whole list, while the detail display shows the selected MEF.
    ConstruireLignesServicesMEF(std::vector<uint32_t>(choisis.L.Elements, choisis.L.Elements + choisis.L.Nombre));
    return blocs;
}

std::vector<TLigneImpServicesMEF> TFicheImpStructureMEFServices::DisposerLignes(uint32_t N)
{
    TContexteImpServicesMEF c;
    c.Options = FOptions;
    c.LignesParPage = N;
    c.NoirEtBlanc = NoirEtBlanc();
    c.CouleurImpression = JeuxCouleursPredefinis()[c.NoirEtBlanc ? 1 : 0].Couleurs[1];
    c.CouleurBande = TQxSkinListe::JeuCouleursListeParDefaut().Couleurs[6];
    namespace T = TexteServicesMEFImp;
    // The first five columns have their title in Titres1, drawn over both title rows. From
    // GEPEnseignee on, the first row carries a group title and Titres2 the title of each column.
    c.Titres1[T::Matiere] = TraduireCle("FicDetailMefPrvMatiere");
    c.Titres1[T::Discipline] = TraduireCle("FicDetailMefPrvDisciplineMatiere");
    c.Titres1[T::Effectif] = TraduireCle("FicDetailMefPrvEffectif");
    c.Titres1[T::Ponderation] = TraduireCle("FicDetailMefPrvPonderation");
    c.Titres1[T::Modalite] = TraduireCle("FicDetailMefPrvME");
    c.TitreGEP = NomLogicielGestion(0);
    c.TitreEtablissement = TraduireCle("FicDetailMefPrvETABLISSEMENT");
    c.Titres2[T::GEPEnseignee] = TraduireCle("FicDetailMefPrvClas");
    c.Titres2[T::GEPMinMax] = TraduireCle("FicDetailMefPrvMnMx");
    c.Titres2[T::GEPDedoublee] = TraduireCle("FicDetailMefPrvDdb");
    c.Titres2[T::ETAClasse] = TraduireCle("FicDetailMefPrvClas");
    c.Titres2[T::ETADedoublee] = TraduireCle("FicDetailMefPrvDdb");
    c.Titres2[T::ETAReduite] = TraduireCle("FicDetailMEFRed");
    c.Titres2[T::ElevesParGroupe] = TraduireCle("FicDetailMEFElRed");
    c.Titres2[T::HeuresParEleve] = TraduireCle("FicDetailMefEleveCourt");
    c.Suite = TraduireCle("FicImpStructureMEFServicesSuite");
    // Reset because the build only raises them; otherwise a long subject from an earlier print
    // would go on widening the column.
    FLmax = FDmax = 0;
    return ConstruireImpressionServicesMEF(Blocs(MEFImprimes()), c, FLmax, FDmax);
}

void TFicheImpStructureMEFServices::DefinirColonnes(TQRVCLBande& bande)
{
    namespace T = TexteServicesMEFImp;
    bande.ViderColonnes();
    // The same order and the same options as in LargeursColonnesServicesMEF, without the activity
    // column. A column added in one place must be added in the other, or the widths shift.
    FColonnes = {T::Matiere, T::Discipline, T::Effectif};
    if (FOptions.AvecPonderation)
        FColonnes.push_back(T::Ponderation);
    if (FOptions.AvecModalite)
        FColonnes.push_back(T::Modalite);
    if (FOptions.AvecHeuresGEP)
        FColonnes.insert(FColonnes.end(), {T::GEPEnseignee, T::GEPMinMax, T::GEPDedoublee});
    FColonnes.insert(FColonnes.end(), {T::ETAClasse, T::ETADedoublee, T::ETAReduite, T::ElevesParGroupe, T::HeuresParEleve});
    const TQRVCLReport& r = Rapport();
    // The three measures are scaled by ten together, which keeps their proportions.
    const std::vector<double> largeurs = LargeursColonnesServicesMEF(
        r.LargeurImprimable * 10, r.LargeurChiffre * 10, r.LargeurLettre * 10, FLmax, FDmax, FOptions, NoirEtBlanc());
    AjouterColonnes(bande, largeurs,
                    [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t c,
                           const TEtatLigne&) { DessinerCellule(b, canevas, rect, ligne, c); });
}

// Column 0 is the activity one and column n shows the text FColonnes[n - 1]. Cells that span
// columns or rows are drawn once, from their first column, and the cells they cover draw nothing.
void TFicheImpStructureMEFServices::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                    uint32_t ligne, size_t colonne)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace G = GenreLigneServicesMEFImp;
    namespace T = TexteServicesMEFImp;
    const TLigneImpServicesMEF& l = *FCourante;
    // The last printed position counted from 1, activity included: 14 with every option on.
    const int32_t derniere = int32_t(FColonnes.size()) + 1;
    const auto sur = [&](int32_t premiere, int32_t fin, int32_t lignes) {
        return bande.RectCellules(rect, premiere, fin, int32_t(ligne), lignes);
    };
    const auto texte = [](const std::string& t) { return QString::fromStdString(t); };
    const uint16_t centre = F::Centre | F::CentreVertical | F::LigneSeule;
    // The activation column draws the lines that span the row.
    if (colonne == 0) {
        switch (l.Genre) {
        case G::Titre1:
            // The activity column has no title, just an empty frame over both title rows.
            bande.DessinerCellule(canevas, sur(1, 1, 2), QString(), centre, B::Toutes, clWhite, false, false, clBlack, true);
            return;
        case G::TitreMEF: {
            const QRect zone = sur(1, derniere, 2);
            bande.DessinerCellule(canevas, zone, QString(), centre, B::Toutes, clWhite, true, false, clBlack, true);
            bande.AppliquerPolice(canevas, clBlack, true, false);
            // With a list per MEF the name takes the left half and the code line the right half,
            // each written within its own zone. A merged list of one MEF writes its name over the
            // full width, without the code line.
            QRect gauche = zone, droite = zone;
            gauche.setRight(zone.center().x());
            droite.setLeft(zone.center().x());
            TQRVCLBande::EcrireTexte(canevas, FOptions.UneListeParMEF ? gauche.adjusted(4, 0, 0, 0) : zone.adjusted(4, 0, 0, 0),
                                     texte(l.NomMEF), F::Gauche | F::CentreVertical | F::LigneSeule, true, QStringLiteral("."));
            if (FOptions.UneListeParMEF)
                TQRVCLBande::EcrireTexte(canevas, droite.adjusted(0, 0, -4, 0), texte(l.LigneCodeMEF),
                                         F::Droite | F::CentreVertical | F::LigneSeule, true, QStringLiteral("."));
            return;
        }
        case G::Bande:
            bande.DessinerCellule(canevas, sur(1, derniere, 1), texte(l.Textes[T::Matiere]), centre, B::Toutes,
                                  l.Fonds[0], l.Gras, l.Italique, l.CouleurTexte, true);
            return;
        case G::Service:
            if (l.SousService) {
                // Side borders and no activity mark, so the cell reads as the continuation of its
                // parent service's.
                TQRVCLBande::TracerBordures(canevas, rect, B::Gauche | B::Droite, clBlack);
                return;
            }
            DessinerActiviteService(bande, Rapport(), canevas, rect, l.Active, NoirEtBlanc(), l.Fonds[0], "CocheVerte",
                                    "CocheCroixGrise");
            return;
        default:
            return;
        }
    }
    if (l.Genre == G::Service) {
        const size_t t = FColonnes[colonne - 1];
        if (l.SousService) {
            // Two points smaller than the font in use, 9 becoming 7. The test keeps the size above
            // zero and leaves alone a font set in pixels, for which Qt answers -1.
            QFont f = canevas.font();
            if (f.pointSizeF() > 3)
                f.setPointSizeF(f.pointSizeF() - 2);
            canevas.setFont(f);
        }
        // Labels go left, the modality is centred and figures are aligned right.
        const bool texteGauche = t == T::Matiere || t == T::Discipline;
        const uint16_t format = (texteGauche ? F::Gauche : t == T::Modalite ? F::Centre : F::Droite) | F::CentreVertical |
                                F::LigneSeule;
        // The reading side of the slots filled by Service; slot 0 was used by the activity cell
        // above.
        const TColor fond = t == T::Matiere            ? l.Fonds[1]
                            : t == T::Effectif         ? l.Fonds[4]
                            : t == T::HeuresParEleve   ? l.Fonds[3]
                                                       : l.Fonds[2];
        // The text colour applies to the head count alone, so a count above the MEF's does not
        // redden the rest of the line.
        bande.DessinerCellule(canevas, rect, texte(l.Textes[t]), format, B::Toutes, fond, l.Gras, l.Italique,
                              t == T::Effectif ? l.CouleurTexte : clBlack, true);
        return;
    }
    const size_t t = FColonnes[colonne - 1];
    // Positions start at 1 and include the activity column: column 3, the head count, is at
    // position 4.
    const int32_t c = int32_t(colonne) + 1;
    if (l.Genre == G::Titre1) {
        if (t == T::GEPEnseignee || t == T::ETAClasse) {
            // The group title is drawn from the first column of its group, three wide for the
            // management hours and five for the establishment. With every option on they cover
            // positions 7 to 9 and 10 to 14.
            const int32_t n = t == T::GEPEnseignee ? 3 : 5;
            bande.DessinerCellule(canevas, sur(c, c + n - 1, 1), texte(l.Textes[t]), centre, B::Toutes, clWhite, true,
                                  false, clBlack, true);
        } else if (t < T::GEPEnseignee) {
            bande.DessinerCellule(canevas, sur(c, c, 2), texte(l.Textes[t]), centre, B::Toutes, clWhite, true, false,
                                  clBlack, true);
        }
    } else if (l.Genre == G::Titre2 && t >= T::GEPEnseignee) {
        bande.DessinerCellule(canevas, rect, texte(l.Textes[t]), centre, B::Toutes, clWhite, true, false, clBlack, true);
    }
}

void InscrireFicheImpStructureMEFServices()
{
    // Registers the form under its class name; each call of the factory makes a new one.
    InscrireFabriqueImpression("TFicheImpStructureMEFServices", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpStructureMEFServices>();
    });
}
