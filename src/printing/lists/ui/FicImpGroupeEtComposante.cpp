/*
 * Lays out and draws the groups of each class to print as a five-column table. The constructor and
 * CompterRessources count class lines for the panel. DisposerLignes then asks ClassesAImprimer for
 * the chosen classes, which calls GroupesDeLaClasse for each, and hands the result to
 * LignesGroupesEtComposantes to be cut into pages. Drawing comes last: the column callbacks of
 * DefinirColonnes read the current line in FCourante and pass it to DessinerCellule, so nothing is
 * read from the tables at that stage.
 */
#include "printing/lists/ui/FicImpGroupeEtComposante.h"

#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "printing/lists/VclQrReport.h"
#include "printing/lists/ui/FicImpRessourceClasseListe.h"
#include "printing/lists/ui/LignesImpressionListe.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <set>

namespace fic_imp_groupe_et_composante {

// Two separate numberings: this one goes to the display lists (InfosGenre,
// RessourcesSelectionnees), the next two are the component kinds of a group. The value 3 occurs in
// both, so the constants are not interchangeable.
constexpr uint8_t GenreAffichageClasses = 3;
constexpr uint8_t GenreClasse = 2, GenrePartie = 3;
namespace GC = GenreLigneGroupeEtComposante;

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpGroupeEtComposanteImpressionListeDesGroupesDesClasses";
    p.CleTitrePage = "FicImpGroupeEtComposanteListeDesGroupesDesClasses";
    p.CleCadreOptions = "WinImpressionDisposition";
    p.LignesDisposees = true;
    p.CleUnBlocParPage = "FicImpGroupeEtComposanteUneClasseParPage";
    p.OptionUnBlocParPage = "Opt_UneClasseParPage";
    p.AvecPeriode = false;
    p.Largeur = 553;
    p.Hauteur = 440;
    return p;
}

// Builds a temporary class content with the print sort, counts its lines and releases it. Each
// call rebuilds the content from scratch, so the release must stay paired with the fill.
uint32_t NombreLignes(uint16_t options)
{
    TypeContenuListeClasses contenu;
    RemplirContenuListeClasses(contenu, EtatTriListes().TriClassesImpression, options);
    const uint32_t n = NombreLignesClasses(contenu);
    LibererContenuListeClasses(contenu);
    return n;
}

// The rank is the class's position in index 3 once its record has been read. An absent table or an
// unreadable class gives 0, which puts it ahead of the classes with a positive rank when
// GroupesDeLaClasse sorts.
uint32_t RangClasse(uint32_t classe)
{
    auto* c = cadre::Article<TClasse>(TableClasse);
    if (c == nullptr)
        return 0;
    XiPositionGuard garde(c);
    return XiLireArticle(c, classe) ? XiPositionCourante(c, 3) : 0;
}

} // namespace fic_imp_groupe_et_composante
namespace figc = fic_imp_groupe_et_composante;

TFicheImpGroupeEtComposante::TFicheImpGroupeEtComposante(QWidget* owner)
    : TFicheImpLignesDisposees(figc::Parametres(), owner)
{
    // Both flags are false, as for the "tout" count of CompterRessources, so the message depends
    // on there being no class line at all and not on an empty selection or extraction.
    if (figc::NombreLignes(TFicheImpRessourceClasseListe::OptionsContenu(false, false)) == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpGroupeEtComposante::~TFicheImpGroupeEtComposante() = default;

// The selection is counted from the display's own list of selected elements, while the two other
// counts each fill a class content; the second flag of OptionsContenu limits it to the extraction.
void TFicheImpGroupeEtComposante::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(InfosGenre(figc::GenreAffichageClasses).Selection.Nombre);
    extraction = int32_t(figc::NombreLignes(TFicheImpRessourceClasseListe::OptionsContenu(false, true)));
    tout = int32_t(figc::NombreLignes(TFicheImpRessourceClasseListe::OptionsContenu(false, false)));
}

TTextesGroupeEtComposante TFicheImpGroupeEtComposante::Textes()
{
    TTextesGroupeEtComposante t;
    t.Suite = TraduireCle("WinImpressionSuite");
    t.Groupe = TraduireCle("WinConstGroupe");
    t.Composante = TraduireCle("WinConstComposante");
    t.Classe = TraduireCle("FicAffGroupeEtComposanteClasse");
    t.Partition = TraduireCle("FicAffGroupeEtComposantePartition");
    t.Partie = TraduireCle("FicAffGroupeEtComposantePartie");
    t.Effectif = TraduireCle("FicAffGroupeEtComposanteEff");
    return t;
}

// Works in two passes: first the numbers of the groups that take the class or a part of it, then
// the name, rank and components of each. The set matters because a group can be met several times:
// one that takes two parts of the class is inserted twice and printed once.
std::vector<TGroupeDeClasseImp> TFicheImpGroupeEtComposante::GroupesDeLaClasse(uint32_t classe)
{
    std::set<uint32_t> trouves;
    const auto ajouter = [&](uint8_t genre, uint32_t composante) {
        // The callback returns false so that the walk goes on to the next group, as in the
        // component walk below.
        ParcourirGroupesDeComposante(genre, composante, [&] {
            trouves.insert(XiNumeroCourant(cadre::Handle(groupes::TableGroupe)));
            return false;
        });
    };
    ajouter(figc::GenreClasse, classe);
    for (uint32_t partie : PartiesDeLaClasse(classe))
        ajouter(figc::GenrePartie, partie);

    // The rank serves the final sort only and is dropped when the result is built, since
    // TGroupeDeClasseImp carries just what is printed.
    struct TTrouve {
        uint32_t Rang;
        TGroupeDeClasseImp Groupe;
    };
    std::vector<TTrouve> liste;
    auto* g = cadre::Article<groupes::TGroupe>(groupes::TableGroupe);
    for (uint32_t groupe : trouves) {
        TTrouve t;
        {
            // The name and rank come from the current group record, so both are taken right after
            // the read and inside the guard's scope, which ends before the component walk starts.
            // A group that cannot be read is left out.
            XiPositionGuard garde(g);
            if (!XiLireArticle(g, groupe))
                continue;
            t.Rang = XiPositionCourante(g, 3);
            t.Groupe.Nom = groupes::NomGroupeCourant();
        }
        struct TComposante {
            uint32_t RangClasse;
            bool Partie;
            TComposanteGroupeImp Textes;
        };
        std::vector<TComposante> composantes;
        ParcourirComposantesDuGroupe(
            groupe,
            [&](const TVisiteRessource& visite) {
                TComposante c;
                // A whole class has a name and a head count but no partition or part, and those
                // two cells stay empty.
                if (visite.Genre == figc::GenreClasse) {
                    c = {figc::RangClasse(visite.Ressource), false, {NomClasse(visite.Ressource), {}, {}, {}}};
                    c.Textes.Effectif = TexteEffectifClasse(visite.Ressource);
                } else if (visite.Genre == figc::GenrePartie) {
                    // The class is looked up from the part because a group may mix classes: the
                    // components listed are those of the whole group, not just those belonging to
                    // the class being printed.
                    const uint32_t cl = ClasseDePartie(visite.Ressource);
                    c = {figc::RangClasse(cl), true,
                         {NomClasse(cl), NomPartition(PartitionDePartie(visite.Ressource)), NomPartie(visite.Ressource, 0),
                          TexteEffectifPartie(visite.Ressource)}};
                } else {
                    // Components of another kind are not listed; a group left with none is dropped
                    // after the sort.
                    return false;
                }
                composantes.push_back(std::move(c));
                return false;
            },
            nullptr);
        // By class, a whole class before its parts, then by part name.
        std::stable_sort(composantes.begin(), composantes.end(), [](const TComposante& a, const TComposante& b) {
            // For example, part B of the class ranked 1, then the whole class ranked 2, then its
            // parts A and C. Names are compared without case, and equal entries keep the order of
            // the walk.
            if (a.RangClasse != b.RangClasse)
                return a.RangClasse < b.RangClasse;
            if (a.Partie != b.Partie)
                return !a.Partie;
            return ComparerChainesSansCasse(a.Textes.Partie, b.Textes.Partie) < 0;
        });
        for (TComposante& c : composantes)
            t.Groupe.Composantes.push_back(std::move(c.Textes));
        if (!t.Groupe.Composantes.empty())
            liste.push_back(std::move(t));
    }
    std::stable_sort(liste.begin(), liste.end(), [](const TTrouve& a, const TTrouve& b) { return a.Rang < b.Rang; });
    std::vector<TGroupeDeClasseImp> resultat;
    for (TTrouve& t : liste)
        resultat.push_back(std::move(t.Groupe));
    return resultat;
}

// The print sort and the options decide which lines exist and in what order; the selection is then
// applied class by class. A class without groups is still returned, with an empty list.
std::vector<TClasseGroupesImp> TFicheImpGroupeEtComposante::ClassesAImprimer() const
{
    std::vector<TClasseGroupesImp> classes;
    const bool selection = Imprimante()->RessourceSelection();
    const uint16_t options = TFicheImpRessourceClasseListe::OptionsContenu(selection, Imprimante()->RessourceExtraction());
    const std::set<uint32_t> choisies =
        selection ? RessourcesSelectionnees(figc::GenreAffichageClasses) : std::set<uint32_t>();
    TypeContenuListeClasses contenu;
    {
        // The inner block ends the guard's life before the content is released below.
        GardePointeursClasses garde;
        RemplirContenuListeClasses(contenu, EtatTriListes().TriClassesImpression, options);
        const uint32_t n = NombreLignesClasses(contenu);
        for (uint32_t position = 1; position <= n; ++position) {
            // Positions start at 1. Lines that are not classes are passed over, so a position is
            // not a count of classes.
            LigneListeClasses source{};
            if (!LigneClasseALaPosition(contenu, position, source) || source.Sorte != SorteLigneClasse::Classe)
                continue;
            // The class number is in the low 16 bits of the element: 0x00030012 gives 0x12, class
            // 18.
            const uint32_t classe = source.Element & 0xFFFF;
            if (selection && !choisies.count(classe))
                continue;
            classes.push_back({NomClasse(classe), GroupesDeLaClasse(classe)});
        }
    }
    LibererContenuListeClasses(contenu);
    return classes;
}

std::vector<TLigneGroupeEtComposante> TFicheImpGroupeEtComposante::DisposerLignes(uint32_t N)
{
    return LignesGroupesEtComposantes(N, ClassesAImprimer(), UnBlocParPage(), Textes());
}

void TFicheImpGroupeEtComposante::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    // The five widths add up to nine times a, which is ten times the printable width: for 180, a
    // is 200 and the columns are four of 400 and one of 200, 1800 in all. Changing one width means
    // changing another to keep the total.
    const double a = Rapport().LargeurImprimable * 10 / 9;
    const double largeurs[] = {2 * a, 2 * a, 2 * a, 2 * a, a};
    for (int32_t c = 1; c <= 5; ++c)
        bande.AjouterColonne(0, 255, largeurs[c - 1],
                             [this, c](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                                 // The column number is captured by value since the callback runs
                                 // long after the loop. The canvas is saved around the cell so its
                                 // settings do not leak into the next one.
                                 if (etat.LigneLue && FCourante != nullptr) {
                                     canevas.save();
                                     DessinerCellule(b, ligne, canevas, rect, c);
                                     canevas.restore();
                                 }
                             });
}

// FCourante must point into FLignes, as its index is found by pointer difference. The count goes
// on while the next line is a component whose Etendue is one more: with 1, 2, 3, 1 the first line
// gives 3, and the second 1 starts another cell.
int32_t TFicheImpGroupeEtComposante::LignesDuGroupeSurLaPage() const
{
    size_t i = size_t(FCourante - FLignes.data());
    int32_t n = 1;
    while (i + 1 < FLignes.size() && FLignes[i + 1].Genre == figc::GC::Composante &&
           FLignes[i + 1].Etendue == FLignes[i].Etendue + 1) {
        ++i;
        ++n;
    }
    return n;
}

void TFicheImpGroupeEtComposante::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas,
                                                  const QRect& rect, int32_t colonne)
{
    namespace F = FormatTexteBande;
    const TLigneGroupeEtComposante& l = *FCourante;
    QRect r = rect;
    const uint16_t titre = F::Centre | F::CentreVertical | F::LigneSeule;
    switch (l.Genre) {
    case figc::GC::Classe:
        // The name takes the whole row from column 1, without borders; the other columns draw
        // nothing so as not to cover it.
        if (colonne == 1) {
            bande.RectColonnes(r, 1, 5);
            bande.DessinerCellule(canevas, r, QString::fromStdString(l.Nom), F::Gauche | F::CentreVertical | F::LigneSeule,
                                  0, clWhite, true, false, clBlack, true);
        }
        return;
    case figc::GC::Titre1:
        if (colonne == 1) {
            // The group heading covers this line and the next, which is why column 1 of Titre2
            // draws nothing. Column 2 spans the four headings below it in the same way.
            bande.RectLignes(r, int32_t(ligne), int32_t(ligne) + 1);
            bande.DessinerCellule(canevas, r, QString::fromStdString(l.Nom), titre, BorduresBande::Toutes, clSilver,
                                  true, false, clBlack, true);
        } else if (colonne == 2) {
            bande.RectColonnes(r, 2, 5);
            bande.DessinerCellule(canevas, r, QString::fromStdString(l.Classe), titre, BorduresBande::Toutes,
                                  clSilver, true, false, clBlack, true);
        }
        return;
    case figc::GC::Titre2: {
        if (colonne == 1)
            return;
        // Columns 2 to 5 map to entries 0 to 3, so column 1 must have returned before this index
        // is used.
        const std::string* textes[] = {&l.Classe, &l.Partition, &l.Partie, &l.Effectif};
        bande.DessinerCellule(canevas, r, QString::fromStdString(*textes[colonne - 2]), titre, BorduresBande::Toutes,
                              clSilver, true, false, clBlack, true);
        return;
    }
    case figc::GC::Composante: {
        const uint16_t donnee = F::Gauche | F::Haut | F::LigneSeule;
        if (colonne == 1) {
            // The group cell spans the group's lines of the page, drawn from its first one.
            if (l.Etendue != 1)
                return;
            bande.RectLignes(r, int32_t(ligne), int32_t(ligne) + LignesDuGroupeSurLaPage() - 1);
            bande.DessinerCellule(canevas, r.adjusted(0, 0, 0, 0), QString::fromStdString(l.Nom), donnee,
                                  BorduresBande::Toutes, clWhite, false, false, clBlack, true);
            return;
        }
        const std::string* textes[] = {&l.Classe, &l.Partition, &l.Partie, &l.Effectif};
        bande.DessinerCellule(canevas, r, QString::fromStdString(*textes[colonne - 2]), donnee, BorduresBande::Toutes,
                              clWhite, false, false, clBlack, true);
        return;
    }
    default:
        return;
    }
}
