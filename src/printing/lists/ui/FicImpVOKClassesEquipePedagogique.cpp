/*
 * Prints the teaching team of each chosen class or part of a class: a title with the main
 * teachers, then the members with their subjects and hours. Equipes gathers the teams from a class
 * list content, ConstruireLignes measures their texts and lays them out into FLignes, and
 * DefinirColonnes sets the columns of each page from the same measures. LireLigne points FCourante
 * at one laid out line, which the column routines then draw. The choices in FOptions are read from
 * the stored options at the first show and drive the gathering, the layout and the columns alike.
 */
#include "printing/lists/ui/FicImpVOKClassesEquipePedagogique.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Patience.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinMatiere.h"
#include "printing/grids/CommentaireEquipePedagogique.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/lists/ui/FicImpRessourceClasseListe.h"
#include "printing/lists/ui/LignesImpressionListe.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace fic_imp_classes_equipe {

constexpr uint8_t GenreAffichageClasses = 3;
// These tell TInfosImpressionListeEquipePedagogique whether the number it receives is that of a
// class or of a part.
constexpr uint8_t GenreClasse = 2, GenrePartie = 3;
// The measures are taken at this resolution, then turned into tenths of a millimetre.
constexpr double Resolution = 600;
// The main teachers' names: civility, name and first name.
constexpr int32_t FormeNomPrincipal = 5;

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpVOKClassesEquipePedagogiqueImpressionListeEquipePeda";
    p.CleTitrePage = "FicImpVOKClassesEquipePedagogiqueListeEquipePeda";
    p.AvecOptions = false;
    p.LignesDisposees = true;
    // The same minimum is tested in ConstruireLignes before the layout; the two must stay equal.
    p.LignesMinimum = LignesMinimumEquipePedagogique;
    p.CoeffHauteurLigne = 1.0;
    p.Largeur = 554;
    p.Hauteur = 557;
    return p;
}

// Only spaces and tabs at the ends are removed, so "  Anglais\t" becomes "Anglais". A text of
// blanks alone gives an empty string, which the callers test to leave a name out or to give a
// column no width.
std::string SansBlancs(const std::string& texte)
{
    const size_t debut = texte.find_first_not_of(" \t");
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// "X" + text + "X" in the font, tenths of a millimetre (an empty text measures nothing).
double Largeur(const QFontMetricsF& mesure, const std::string& texte)
{
    // Without this exit an empty text would still measure the two X, and a column with nothing to
    // print would take up room.
    if (texte.empty())
        return 0;
    const double px = mesure.horizontalAdvance(QStringLiteral("X") + QString::fromStdString(texte) + QStringLiteral("X"));
    // An inch is 254 tenths of a millimetre, so 300 pixels at 600 per inch make 127, that is 12.7
    // mm. The fraction is dropped: 100 pixels give 42.
    return std::floor(px * 254 / Resolution);
}

// The longest text by characters, the first of equal ones.
void Plus(std::string& plusLong, const std::string& texte)
{
    // Lengths are compared after conversion to QString, since an accented letter takes several
    // bytes in the UTF-8 std::string and would count more than once there.
    if (QString::fromStdString(texte).size() > QString::fromStdString(plusLong).size())
        plusLong = texte;
}

// The index counts from 0. A line with no subject, or with the nameless one, leaves Matiere empty
// instead of printing a placeholder.
TMembreEquipeImp Membre(const TInfosImpressionListeEquipePedagogique& equipe, uint32_t i)
{
    TMembreEquipeImp m;
    m.Civilite = SansBlancs(equipe.CiviliteLigne(i));
    m.Nom = SansBlancs(equipe.NomLigne(i));
    if (const uint32_t matiere = equipe.LigneA(i).Matiere; matiere != 0 && matiere != MatiereSansNom())
        m.Matiere = SansBlancs(LibelleMatiere(matiere));
    m.Heures = SansBlancs(equipe.TexteDureeLigne(i));
    return m;
}

// The head count in the title, when not 0.
std::string AvecEffectif(const std::string& nom, const std::string& effectif)
{
    // atoi reads the leading digits and gives 0 for an empty or non-numeric text, in which case
    // the name stands alone. "24" adds "  (24 " and the plural word, "1" the singular one.
    const int32_t n = std::atoi(effectif.c_str());
    if (n == 0)
        return nom;
    return nom + "  (" + std::to_string(n) + " " +
           TraduireCle(n == 1 ? "FicImpVOKClassesEquipePedagogiqueEleve" : "FicImpVOKClassesEquipePedagogiqueEleves") +
           ")";
}

} // namespace fic_imp_classes_equipe
namespace fice = fic_imp_classes_equipe;

// Builds the options panel hidden and without captions; Montrer fills in the texts and the stored
// choices. The widgets belong to their Qt parents, so the form deletes them with itself.
TFicheImpVOKClassesEquipePedagogique::TFicheImpVOKClassesEquipePedagogique(QWidget* owner)
    : TFicheImpListe(fice::Parametres(), owner)
{
    SansDonneeSiTableVide(TableClasse, 1, "WinImpressionAucuneDonneeNaEteSaisie");
    FCadre = new QWidget(this);
    FCadre->setObjectName(QStringLiteral("CadreEquipePedagogique"));
    FCadre->resize(530, 108);
    FCadre->hide();
    FGroupBoxContenu = new TQxSkinGroupBox(FCadre);
    FGroupBoxContenu->setObjectName(QStringLiteral("GroupBoxContenu"));
    FGroupBoxContenu->setGeometry(0, 0, 530, 64);
    FMatieres = new TQxSkinCheckBox(FGroupBoxContenu);
    FMatieres->setObjectName(QStringLiteral("CheckBoxImprimerMatiereProf"));
    FMatieres->setGeometry(10, 18, 240, 17);
    FHeures = new TQxSkinCheckBox(FGroupBoxContenu);
    FHeures->setObjectName(QStringLiteral("CheckBoxImprimerHeureProf"));
    FHeures->setGeometry(10, 40, 240, 17);
    FLabelTri = new QLabel(FGroupBoxContenu);
    FLabelTri->setObjectName(QStringLiteral("LabelChoixTriListe"));
    FLabelTri->move(265, 18);
    FTriMatiere = new TQxSkinRadioButton(FGroupBoxContenu);
    FTriMatiere->setObjectName(QStringLiteral("RadioButtonChoixTriMatiere"));
    FTriMatiere->setGeometry(265, 40, 120, 17);
    FTriProf = new TQxSkinRadioButton(FGroupBoxContenu);
    FTriProf->setObjectName(QStringLiteral("RadioButtonChoixTriProf"));
    FTriProf->setGeometry(395, 40, 130, 17);
    FGroupBoxDisposition = new TQxSkinGroupBox(FCadre);
    FGroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
    FGroupBoxDisposition->setGeometry(0, 68, 530, 38);
    FUneParPage = new TQxSkinCheckBox(FGroupBoxDisposition);
    FUneParPage->setObjectName(QStringLiteral("CheckBoxUneListeParPage"));
    FUneParPage->setGeometry(10, 16, 500, 17);

    FMatieres->OnClick = [this](QObject*) { CheckBoxImprimerMatiereProfClick(); };
    FHeures->OnClick = [this](QObject*) { CheckBoxImprimerHeureProfClick(); };
    FUneParPage->OnClick = [this](QObject*) { CheckBoxUneListeParPageClick(); };
    // The two radio buttons are kept opposite by hand. The partner is set first, because the
    // shared handler reads only FTriMatiere.
    FTriMatiere->OnClick = [this](QObject*) {
        FTriProf->SetChecked(!FTriMatiere->Checked());
        RadioButtonChoixTriMatiereClick();
    };
    FTriProf->OnClick = [this](QObject*) {
        // Here the order is essential: FTriMatiere must hold its new state before the handler
        // copies it into FOptions, or the previous sort would be kept.
        FTriMatiere->SetChecked(!FTriProf->Checked());
        RadioButtonChoixTriMatiereClick();
    };
}

TFicheImpVOKClassesEquipePedagogique::~TFicheImpVOKClassesEquipePedagogique() = default;

// Runs at every show, but Montrer does its work only at the first one.
void TFicheImpVOKClassesEquipePedagogique::showEvent(QShowEvent* evenement)
{
    TFicheImpListe::showEvent(evenement);
    Montrer();
}

void TFicheImpVOKClassesEquipePedagogique::Montrer()
{
    // Reading again at a later show would replace the choices made since with the stored ones.
    if (FOptionsLues)
        return;
    FOptionsLues = true;
    const TProprietes& p = ProprietesOptions();
    // Each option defaults to true when nothing is stored: subjects, hours, one list a page,
    // sorted by subject.
    FOptions.Matieres = p.LireBooleen("ImprimerMatiereProf", true);
    FOptions.Heures = p.LireBooleen("ImprimerHeureProf", true);
    FOptions.UneListeParPage = p.LireBooleen("UneListeParPage", true);
    FOptions.TriMatiere = p.LireBooleen("TriMatiere", true);
    FGroupBoxContenu->SetCaption(QStringLiteral(" ") + TexteTraduit("WinImpressionContenu") + QStringLiteral(" "));
    FGroupBoxDisposition->SetCaption(QStringLiteral(" ") + TexteTraduit("WinImpressionDisposition") +
                                     QStringLiteral(" "));
    FMatieres->SetCaption(TexteTraduit("FicImpVOKClassesEquipePedagogiqueImprimerMatieres"));
    FHeures->SetCaption(TexteTraduit("FicImpVOKClassesEquipePedagogiqueImprimerHeures"));
    FUneParPage->SetCaption(TexteTraduit("FicImpVOKClassesEquipePedagogiqueUnListeParPage"));
    FLabelTri->setText(TexteTraduit("FicImpVOKClassesEquipePedagogiqueLabelChoixTri"));
    FLabelTri->adjustSize();
    FTriMatiere->SetCaption(TexteTraduit("WinConstMatiere"));
    FTriProf->SetCaption(TexteTraduit("WinConstProfesseur"));
    // The boxes are set from FOptions, which stays the reference; from then on the click handlers
    // copy each change back into it.
    FMatieres->SetChecked(FOptions.Matieres);
    FHeures->SetChecked(FOptions.Heures);
    FUneParPage->SetChecked(FOptions.UneListeParPage);
    FTriMatiere->SetChecked(FOptions.TriMatiere);
    FTriProf->SetChecked(!FOptions.TriMatiere);
    // Needs FOptions.Matieres, so it comes after the options are read.
    ActiverTri();
    Redisposer();
}

// The choice of sort is open only while subjects are printed. Closing it does not change
// FOptions.TriMatiere, so the earlier choice is back when subjects are ticked again.
void TFicheImpVOKClassesEquipePedagogique::ActiverTri()
{
    FLabelTri->setEnabled(FOptions.Matieres);
    FTriMatiere->setEnabled(FOptions.Matieres);
    FTriProf->setEnabled(FOptions.Matieres);
}

void TFicheImpVOKClassesEquipePedagogique::CheckBoxImprimerMatiereProfClick()
{
    FOptions.Matieres = FMatieres->Checked();
    ActiverTri();
}
void TFicheImpVOKClassesEquipePedagogique::CheckBoxImprimerHeureProfClick() { FOptions.Heures = FHeures->Checked(); }
void TFicheImpVOKClassesEquipePedagogique::CheckBoxUneListeParPageClick()
{
    FOptions.UneListeParPage = FUneParPage->Checked();
}
void TFicheImpVOKClassesEquipePedagogique::RadioButtonChoixTriMatiereClick()
{
    // Both radio buttons end here, since a single boolean holds the choice: true by subject, false
    // by teacher.
    FOptions.TriMatiere = FTriMatiere->Checked();
}

void TFicheImpVOKClassesEquipePedagogique::EnregistrerOptions()
{
    TFicheImpListe::EnregistrerOptions();
    // If the form was never shown, FOptions does not hold the stored choices, and writing it would
    // overwrite them.
    if (!FOptionsLues)
        return;
    TProprietes& p = ProprietesOptions();
    // These names must match those read in Montrer, otherwise a choice would be saved but not
    // found again.
    p.Ajouter("ImprimerMatiereProf", ValeurBooleen(FOptions.Matieres));
    p.Ajouter("ImprimerHeureProf", ValeurBooleen(FOptions.Heures));
    p.Ajouter("UneListeParPage", ValeurBooleen(FOptions.UneListeParPage));
    p.Ajouter("TriMatiere", ValeurBooleen(FOptions.TriMatiere));
}

void TFicheImpVOKClassesEquipePedagogique::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    // Shares the count of the class list print, as Equipes shares its content options.
    TFicheImpRessourceClasseListe::CompterClassesAffichees(selection, extraction, tout);
}

// Walks the class list content in print order and returns one team for each class or part kept,
// with its title, main teachers and members already trimmed.
std::vector<TEquipeImp> TFicheImpVOKClassesEquipePedagogique::Equipes() const
{
    std::vector<TEquipeImp> equipes;
    std::vector<bool> parties;
    const bool selection = Imprimante()->RessourceSelection();
    const uint16_t options = TFicheImpRessourceClasseListe::OptionsContenu(selection, Imprimante()->RessourceExtraction());
    // The set of chosen classes is needed only for a selection; for the other sources it stays
    // empty and is not consulted.
    const std::set<uint32_t> choisies =
        selection ? RessourcesSelectionnees(fice::GenreAffichageClasses) : std::set<uint32_t>();
    TypeContenuListeClasses contenu;
    {
        // The walk below works on the class tables; the guard covers this block and ends before
        // the content is released.
        GardePointeursClasses garde;
        RemplirContenuListeClasses(contenu, EtatTriListes().TriClassesImpression, options);
        const uint32_t n = NombreLignesClasses(contenu);
        for (uint32_t position = 1; position <= n; ++position) {
            LigneListeClasses source{};
            // Level lines only head groups of classes in the list and have no team of their own.
            if (!LigneClasseALaPosition(contenu, position, source) || source.Sorte == SorteLigneClasse::Niveau)
                continue;
            const bool partie = source.Sorte == SorteLigneClasse::Partie;
            // One number holds both: the class in the low 16 bits, the part in the high 16. For
            // example 0x00050012 is class 18 and part 5.
            const uint32_t classe = source.Element & 0xFFFF, numeroPartie = source.Element >> 16;
            // A selection names classes, so parts are dropped along with the classes that were not
            // chosen.
            if (selection && (partie || !choisies.count(classe)))
                continue;
            TEquipeImp e;
            const uint32_t ressource = partie ? numeroPartie : classe;
            if (partie) {
                e.Nom = TraduireCle("WinConstPartie") + " " +
                        fice::AvecEffectif(fice::SansBlancs(NomPartie(numeroPartie, 2)), TexteEffectifPartie(numeroPartie));
            } else {
                e.Nom = TraduireCle("WinConstClasse") + " " +
                        fice::AvecEffectif(fice::SansBlancs(NomClasse(classe)), TexteEffectifClasse(classe));
                // A class has up to two main teachers. An empty name is left out, so Principaux
                // holds 0, 1 or 2 entries and never a blank one.
                for (const std::string& nom : {NomProfPrincipalClasse(classe, fice::FormeNomPrincipal),
                                               NomProfPrincipal2Classe(classe, fice::FormeNomPrincipal)})
                    if (const std::string n = fice::SansBlancs(nom); !n.empty())
                        e.Principaux.push_back(n);
                // The plural heading is taken only for two names; with none, the singular text is
                // still set.
                e.Libelle = TraduireCle(e.Principaux.size() > 1 ? "FicAffEquipePedagogiqueCaptionLabelTitrePluriel"
                                                                : "FicAffEquipePedagogiqueProfPrincipal");
            }
            TInfosImpressionListeEquipePedagogique equipe(partie ? fice::GenrePartie : fice::GenreClasse,
                                                          FOptions.Matieres, DeploiementClasses, ressource);
            // Must come before the loop, because removing lines changes both their number and
            // their indexes.
            equipe.RetirerProfsPrincipauxSansHeures();
            for (uint32_t i = 0; i < equipe.NombreLignes(); ++i)
                e.Membres.push_back(fice::Membre(equipe, i));
            equipes.push_back(std::move(e));
            // Kept in step with equipes, one entry for each team, so that index i means the same
            // row in both; skipped rows enter neither.
            parties.push_back(partie);
        }
    }
    LibererContenuListeClasses(contenu);
    // While the parts are shown, a class and its parts share their pages: only the last one fills its page.
    if (DeploiementClasses)
        for (size_t i = 0; i + 1 < equipes.size(); ++i)
            equipes[i].FinDePage = !parties[i + 1];
    // For the rows class, part, part, class, class the first four flags become false, false, true,
    // true, and the last team keeps its default. The test i + 1 < size also covers an empty list,
    // where size - 1 would wrap round.
    return equipes;
}

QFont TFicheImpVOKClassesEquipePedagogique::PoliceMesure() const
{
    // The cast only serves to reach Rapport() from a const method; the report is read and not
    // changed.
    const TQRVCLReport& r = const_cast<TFicheImpVOKClassesEquipePedagogique*>(this)->Rapport();
    QFont police(QString::fromStdString(r.PoliceNom));
    // A point is 1/72 inch, so 9 points at 600 per inch make 75 pixels. The minimum of 1 is there
    // because Qt does not accept a pixel size of 0.
    police.setPixelSize(std::max(1, int32_t(std::lround(r.PoliceTaille * fice::Resolution / 72))));
    return police;
}

// N is the number of lines a page holds. The reference returned is to FLignes, so its content
// changes with the next build and is emptied by LibererLignes.
const TLignesEquipes& TFicheImpVOKClassesEquipePedagogique::ConstruireLignes(uint32_t N)
{
    FLignes = {};
    // FCourante points into FLignes.Lignes, whose old elements are gone after the line above.
    FCourante = nullptr;
    // On a page too short for the minimum the result stays empty, and PreparerLignes then reports
    // 0 lines.
    if (!CapacitePageSuffisante(N, LignesMinimumEquipePedagogique))
        return FLignes;
    const std::vector<TEquipeImp> equipes = Equipes();
    // The widths of the longest name, subject and hours, and of ":".
    std::string nom, matiere, heures;
    // The longest texts are sought over all teams together, so that the columns have the same
    // widths from one team to the next.
    for (const TEquipeImp& e : equipes)
        for (const TMembreEquipeImp& m : e.Membres) {
            // The name column shows civility and name together. The outer trim removes the space
            // left when one of them is empty.
            fice::Plus(nom, fice::SansBlancs(m.Civilite + " " + m.Nom));
            fice::Plus(matiere, m.Matiere);
            fice::Plus(heures, m.Heures);
        }
    QFont police = PoliceMesure();
    const QFontMetricsF mesure(police);
    FLargeurs = {fice::Largeur(mesure, nom), fice::Largeur(mesure, matiere), fice::Largeur(mesure, heures),
                 fice::Largeur(mesure, ":")};
    // The printable width is brought to tenths of a millimetre, the unit of FLargeurs.
    const double W = Rapport().LargeurImprimable * 10;
    const bool s = FOptions.Matieres, h = FOptions.Heures;
    // The width of one member: the name, the subject and hours if printed, and one ":" if either
    // is. With 400, 500, 200 and 30 for ":" the total is 1130, and 400 when neither is printed.
    const double g = FLargeurs.Nom + (s || h ? FLargeurs.DeuxPoints : 0) + (s ? FLargeurs.Matiere : 0) +
                     (h ? FLargeurs.Heures : 0);
    // K is how many members stand side by side. One list a page forces a single column; otherwise
    // it follows from how the member's width g compares with the page's W.
    FOptions.K = FOptions.UneListeParPage ? 1 : ColonnesEquipes(W, g);
    // Back to pixels at the measuring resolution, as the texts are measured there: 1900 tenths
    // give 4488.
    const int32_t largeurPixels = int32_t(W * fice::Resolution / 254);
    // The callback tells the layout how many lines a text takes at full width. It holds local
    // variables by reference, so it may be used only during this call.
    FLignes = LignesEquipesPedagogiques(equipes, N, FOptions, [&](const std::string& texte) {
        return NombreLignesTexte(police, largeurPixels, texte);
    });
    return FLignes;
}

uint32_t TFicheImpVOKClassesEquipePedagogique::PreparerLignes()
{
    // The layout depends on the lines per page, so the report must already know its page format
    // here. The size is read only after the build has ended.
    ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"), [this] { ConstruireLignes(Rapport().LignesParPage); });
    return static_cast<uint32_t>(FLignes.Lignes.size());
}

void TFicheImpVOKClassesEquipePedagogique::LibererLignes()
{
    // The pointer goes before the lines it points into, so that it does not dangle.
    FCourante = nullptr;
    FLignes = {};
}

void TFicheImpVOKClassesEquipePedagogique::LireLigne(uint32_t numero)
{
    // Line numbers start at 1 and the vector at 0. A number out of range gives a null FCourante,
    // which the column routines take as nothing to draw.
    FCourante = numero >= 1 && numero <= FLignes.Lignes.size() ? &FLignes.Lignes[numero - 1] : nullptr;
}

void TFicheImpVOKClassesEquipePedagogique::DefinirColonnes(TQRVCLBande& bande)
{
    // The columns are defined again for each page because their number can differ between pages.
    bande.ViderColonnes();
    const int32_t page = Rapport().PageEnDefinition;
    const auto& parPage = FLignes.ColonnesParPage;
    // ColonnesParPage is indexed by page - 1; a page without an entry falls back on the general K.
    const uint32_t n = page >= 1 && size_t(page) <= parPage.size() ? parPage[size_t(page - 1)] : FOptions.K;
    const double W = Rapport().LargeurImprimable * 10;
    const std::vector<TColonneEquipeImp> colonnes = ColonnesPageEquipe(n, W, FLargeurs, FOptions, Rapport().PoliceTaille);
    for (size_t j = 0; j < colonnes.size(); ++j) {
        // A copy, because the routine below is kept by the band after the local vector colonnes is
        // gone.
        const TColonneEquipeImp c = colonnes[j];
        bande.AjouterColonne(0, 255, c.Largeur,
                             [this, c, j](TQRVCLBande& b, uint32_t, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                                 if (!etat.LigneLue || FCourante == nullptr)
                                     return;
                                 // A title runs across the whole band, so the first column draws
                                 // it once and the others return without painting over it.
                                 if (FCourante->Genre == GenreLigneEquipe::Titre) {
                                     if (j == 0)
                                         DessinerTitre(b, canevas, rect);
                                     return;
                                 }
                                 // A line with fewer members than the page has columns leaves the
                                 // remaining cells undrawn. The range test applies to the ":"
                                 // columns too, so no separator stands without its member.
                                 if (FCourante->Genre != GenreLigneEquipe::Membre ||
                                     c.Cellule >= FCourante->Cellules.size())
                                     return;
                                 b.PeindreFond(canevas, rect, clWhite, true);
                                 b.AppliquerPolice(canevas, clBlack, c.Gras, false);
                                 // A separator column prints a fixed ":" in place of the text of
                                 // the cell it refers to.
                                 const std::string texte = c.DeuxPoints ? std::string(":") : FCourante->Cellules[c.Cellule];
                                 TQRVCLBande::EcrireTexte(canevas, rect, QString::fromStdString(texte),
                                                          FormatTexteBande::Gauche | FormatTexteBande::CentreVertical |
                                                              FormatTexteBande::LigneSeule,
                                                          true, QStringLiteral("."));
                             });
    }
}

// The caller has already checked that FCourante is not null and that the line is a title.
void TFicheImpVOKClassesEquipePedagogique::DessinerTitre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect)
{
    const TLigneEquipeImp& l = *FCourante;
    QRect r = rect;
    // The first column's rectangle is widened to cover all the columns, however many this page
    // has.
    bande.RectColonnes(r, 1, bande.RecupereNombreColonnes());
    bande.PeindreFond(canevas, r, clWhite, true);
    // A title line may have fewer than two cells; a missing one counts as empty text and takes no
    // width.
    const QString premier = QString::fromStdString(l.Cellules.empty() ? std::string() : l.Cellules[0]);
    const QString second = QString::fromStdString(l.Cellules.size() > 1 ? l.Cellules[1] : std::string());
    const uint16_t format = FormatTexteBande::Gauche | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;
    int32_t x = r.left();
    // Line 1 bold and underlined, line 2 plain; on line 3 only the names, under those of line 2.
    bande.AppliquerPolice(canevas, clBlack, l.LigneTitre == 1, false, l.LigneTitre == 1);
    if (l.LigneTitre != 3)
        TQRVCLBande::EcrireTexte(canevas, QRect(x, r.top(), r.width(), r.height()), premier, format, true,
                                 QStringLiteral("."));
    x += canevas.fontMetrics().horizontalAdvance(premier);
    bande.AppliquerPolice(canevas, clBlack, false, false);
    // When the first text already reaches the right edge there is no room left, and the second is
    // not drawn.
    if (x < r.right())
        TQRVCLBande::EcrireTexte(canevas, QRect(x, r.top(), r.right() - x, r.height()), second, format, true,
                                 QStringLiteral("."));
}
