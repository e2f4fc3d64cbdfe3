/*
 * Prints the courses of teachers, classes or groups as a table, and for teachers can also send
 * each one the pages as mail. A build turns the panel's choice into sets of resources, fills the
 * shared course table with one set at a time and copies its rows into FLignes; the column routines
 * then draw from those rows through FCourante. The course table and two global switches belong to
 * the on-screen display as well, so the first build saves their state and LibererLignes puts it
 * back. The fixed title lines must be set by PreparerImpression before the page capacity is
 * computed, because they take room from the rows. The mailing run reuses the same build with
 * FEnvoi, an address filter and a callback that notes which pages belong to which teacher.
 */
#include "printing/lists/ui/FicImpRessourceCours.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/gfx/SkinData.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/FiltresCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Streams.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinTri.h"
#include "model/calendar/Periodes.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/lists/ui/FicImpRessourceClasseListe.h"
#include "printing/lists/ui/FicImpRessourceGroupeListe.h"
#include "printing/lists/ui/FicImpRessourceProfesseurListe.h"
#include "printing/ui/QxSkinImprimante.h"
#include "publication/gfx/WinImpressionEmail.h"
#include "publication/ui/FicheEmailEmploi.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <set>

namespace fic_imp_ressource_cours {

// The course lists' e-mail options as the e-mail window edits them (the kinds' bits are the same), and back.
void VersOptionsEmail(const TOptionsEmailProfCours& c, TOptionsEmail& o)
{
    o.GenresAutorises = c.GenresProposes;
    // A kind that was chosen earlier but is no longer proposed is dropped here, so the window
    // never starts with a recipient it cannot show.
    o.Destinataires = c.GenresChoisis & c.GenresProposes;
    o.Mode = c.Mode;
    o.AvecVersionImprimable = c.AvecVersionImprimable;
    o.AvecImageCorpsEMail = c.AvecImageCorps;
    o.ReduireImage = c.ReduireImage;
    o.DefinirTextesMail(GenreDestinataireImp::Professeur, c.ObjetProfesseur, c.VersionProfesseur, c.CorpsProfesseur);
    o.DefinirTextesMail(GenreDestinataireImp::Autre, c.ObjetAutre, c.VersionAutre, c.CorpsAutre);
    // The index is the place of the address list: 0 for direct recipients, 1 for copies, 2 for
    // blind copies. DepuisOptionsEmail reads them back in the same order.
    for (int i = 0; i < 3; ++i)
        o.DefinirAdressesDestinataires(i, i == 0 ? c.Direct : i == 1 ? c.EnCopie : c.EnCopieCachee);
}

// Only the chosen kinds, the mode and the three address lists come back. The proposed kinds, the
// texts and the image options in c keep the values they had before the window opened.
void DepuisOptionsEmail(const TOptionsEmail& o, TOptionsEmailProfCours& c)
{
    c.GenresChoisis = o.Destinataires;
    c.Mode = o.Mode;
    c.Direct = o.AdressesDestinataires(0);
    c.EnCopie = o.AdressesDestinataires(1);
    c.EnCopieCachee = o.AdressesDestinataires(2);
}

using C = TColonneImpRessourceCours;
namespace F = FormatTexteBande;
namespace B = BorduresBande;
namespace G = GenreRessource;

// Longest title kept for the class and group lists, in QString units. Teacher titles are stored
// uncut.
constexpr size_t LongueurTitreCourt = 80;
// A row with this background gets no subject, mode or other-resource cell: the drawing routine
// leaves those three columns untouched.
constexpr TColor FondSansTexte = TColor(0x804000);

// What differs between the three kinds of list, apart from behaviour: translation keys, the
// property that stores the title, the kind of display to ask for selected records and the window
// height.
struct TFormeGenre {
    const char* CleFenetre;
    const char* CleGenre;
    const char* CleTitreRessource;
    const char* CleTitreAutres;
    const char* CleOptionTitre;
    // This is a display kind, a separate numbering from the resource kind held in FGenre;
    // RessourcesSelectionnees and InfosGenre expect this one.
    uint8_t GenreAffichage;
    // Height of the window without the period box; ChargerOptionsFiche adds 20 when that box is
    // shown, so the teacher window goes from 480 to 500.
    int32_t Hauteur;
};
// Any kind other than teacher or group gets the class form. The forms are static, so the returned
// reference stays valid after the call.
const TFormeGenre& Forme(uint8_t genre)
{
    static const TFormeGenre professeur{"FicImpCoursDeRessourceTitreFenetreProfesseur", "FicImpCoursDeRessourceprofesseur",
                                        "FicAffCoursDeRessourceProfesseur", "FicAffCoursDeRessourceClasse",
                                        "TitreRessourceProf", GenreAffichage::Professeurs, 480};
    static const TFormeGenre classe{"FicImpCoursDeRessourceTitreFenetreClasse", "FicImpCoursDeRessourceclasse",
                                    "FicAffCoursDeRessourceClasse", "FicAffCoursDeRessourceProfesseur",
                                    "TitreRessourceClasse", GenreAffichage::Classes, 440};
    static const TFormeGenre groupe{"FicImpCoursDeRessourceTitreFenetreGroupe", "FicImpCoursDeRessourcegroupe",
                                    "FicAffCoursDeRessourceGroupe", "FicAffCoursDeRessourceProfesseur",
                                    "TitreRessourceGroupe", GenreAffichage::Groupes, 440};
    return genre == G::Professeur ? professeur : genre == G::Groupe ? groupe : classe;
}

// Runs while the base class is being constructed, before FGenre is set, which is why it is a free
// function taking the kind as an argument.
TParametresFicheImpListe Parametres(uint8_t genre)
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = Forme(genre).CleFenetre;
    p.CleTitrePage = "FicImpCoursDeRessourceListeDesCours";
    p.ClePeriodeDansLeTitre = "FicImpCoursDeRessourceAjouterNomPeriode";
    p.LignesDisposees = true;
    return p;
}

// The first characters of a UTF-8 text.
std::string Debut(const std::string& texte, size_t n)
{
    // The cut is made on the QString rather than on the bytes, so an accented letter that takes
    // two bytes in UTF-8 counts as one and is not split. A text that is short enough is returned
    // as it came.
    const QString q = QString::fromStdString(texte);
    return q.size() <= qsizetype(n) ? texte : q.left(qsizetype(n)).toStdString();
}


// Strips spaces only, not tabs or line ends. A text made of nothing but spaces becomes empty,
// which is how a blank e-mail address is recognised as no address.
std::string SansBlancs(const std::string& texte)
{
    const size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos)
        return {};
    // For two spaces, "ab" and one space, the first kept character is at 2 and the last at 3, so 3
    // - 2 + 1 = 2 characters are taken. The last search cannot fail, since a non-space was found
    // above.
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// Counts by building the list with the print's sort and releasing it again, so the figure follows
// the same content rules as the printed rows.
uint32_t NombreProfesseurs(uint8_t source)
{
    TypeContenuListeProfesseurs contenu;
    RemplirContenuListeProfesseurs(contenu, EtatTriListes().TriProfesseursImpression, source);
    const uint32_t n = NombreLignesProfesseurs(contenu);
    LibererContenuListeProfesseurs(contenu);
    return n;
}
// Counts classes, not rows: the content may hold part rows under a class, and these are passed
// over. A class followed by two parts is three rows and counts as 1.
uint32_t NombreClasses(uint16_t options)
{
    TypeContenuListeClasses contenu;
    RemplirContenuListeClasses(contenu, EtatTriListes().TriClassesImpression, options);
    uint32_t n = 0;
    for (uint32_t p = 1; p <= NombreLignesClasses(contenu); ++p) {
        LigneListeClasses l{};
        n += LigneClasseALaPosition(contenu, p, l) && l.Sorte == SorteLigneClasse::Classe ? 1 : 0;
    }
    LibererContenuListeClasses(contenu);
    return n;
}
// The low 16 bits of a row's code identify the group, and the set keeps each number once. A group
// with two component rows therefore counts as 1, wherever its rows stand in the list.
uint32_t NombreGroupes(uint16_t options)
{
    TContenuListeGroupes contenu;
    RemplirContenuListeGroupes(contenu, EtatTriListes().TriGroupesImpression, options);
    std::set<uint32_t> groupes;
    for (uint32_t p = 1; p <= NombreLignesGroupes(contenu); ++p) {
        LigneListeGroupes l{};
        if (LigneGroupeALaPosition(contenu, p, l))
            groupes.insert(l.Code & 0xFFFF);
    }
    LibererContenuListeGroupes(contenu);
    return uint32_t(groupes.size());
}

} // namespace fic_imp_ressource_cours
namespace firc = fic_imp_ressource_cours;

// The kind is fixed for the life of the form and selects the texts, the tables and the columns
// everywhere else. Saved options are not read here but in ChargerOptionsFiche, which also gives
// the controls their captions and state.
TFicheImpRessourceCours::TFicheImpRessourceCours(uint8_t genre, QWidget* owner)
    : TFicheImpListe(firc::Parametres(genre), owner), FGenre(genre)
{
    setObjectName(genre == firc::G::Professeur ? QStringLiteral("FicImpRessourceProfesseurCours")
                  : genre == firc::G::Groupe   ? QStringLiteral("FicImpRessourceGroupeCours")
                                               : QStringLiteral("FicImpRessourceClasseCours"));
    FTitreSauve = TraduireCle("FicImpCoursDeRessourceListeDesCours");
    // Nothing but the built-in records: nothing to print.
    const cadre::Table& table = genre == firc::G::Professeur ? TableProfesseur
                                : genre == firc::G::Groupe   ? groupes::TableGroupe
                                                             : TableClasse;
    SansDonneeSiTableVide(table, genre == firc::G::Professeur ? 2 : 1,
                          genre == firc::G::Groupe ? "WinImpressionAucuneDonneeNaEteSaisie"
                                                   : "WinImpressionAucuneDonneeAImprimer");
    Imprimante()->SetA_Titre(TraduireCle("FicImpCoursDeRessourceLesCoursPar") + " " +
                             TraduireCle(firc::Forme(genre).CleGenre));
    FCheckUnePage = new TQxSkinCheckBox(GroupBoxOptions());
    FCheckUnePage->setObjectName(QStringLiteral("UnePageParRessource"));
    FCheckUnePage->setGeometry(10, 16, 500, 17);
    // The click only updates the flag; the rows are not rebuilt until the next print asks for
    // them.
    FCheckUnePage->OnClick = [this](QObject*) { FUnePageParRessource = FCheckUnePage->Checked(); };
    if (genre == firc::G::Professeur) {
        // The mails carry the course lists' own texts.
        FOptionsEmail = OptionsEmailListesCours();
        Imprimante()->SetBoutonMailAffichage(true);
        // The e-mail window comes first and returns 4 when it is accepted; that same number is
        // then given to CliquerBouton, which sends. The form closes only if both succeed, so a
        // cancelled or failed mailing leaves it open.
        Imprimante()->MailOnClickButton = [this](QObject*) {
            if (EnvoyerParEmail() == 4 && CliquerBouton(4))
                close();
        };
    }
}

// Edits a working copy of the options and returns the button number to run, 4 for sending or 0
// when the window was not accepted. On 0 FOptionsEmail is left as it was.
uint8_t TFicheImpRessourceCours::EnvoyerParEmail()
{
    TOptionsEmail options;
    firc::VersOptionsEmail(FOptionsEmail, options);
    TFicheEmailEmploi fiche(this);
    fiche.Preparer(options, false, false);
    if (fiche.exec() != 1)
        return 0;
    firc::DepuisOptionsEmail(options, FOptionsEmail);
    return 4;
}

TFicheImpRessourceCours::~TFicheImpRessourceCours() = default;

// Sets the flag and keeps the box in step with it, for callers that choose the layout without a
// click.
void TFicheImpRessourceCours::SetUnePageParRessource(bool valeur)
{
    FUnePageParRessource = valeur;
    if (FCheckUnePage != nullptr)
        FCheckUnePage->SetChecked(valeur);
}

// Reads the saved values first, then lays out the frame and shows them. Without saved values, one
// page per resource is on and the title is the translated default.
void TFicheImpRessourceCours::ChargerOptionsFiche(TProprietes& proprietes)
{
    FUnePageParRessource = proprietes.LireBooleen("OnImprimeUnePageParRessource", true);
    FTitreSauve = proprietes.LireChaine(firc::Forme(FGenre).CleOptionTitre,
                                        TraduireCle("FicImpCoursDeRessourceListeDesCours"));
    if (FGenre != firc::G::Professeur)
        FTitreSauve = firc::Debut(FTitreSauve, firc::LongueurTitreCourt);
    // The options frame holds the one-page box always, the period box with several periods.
    TQxSkinGroupBox* cadre = GroupBoxOptions();
    const bool periodes = AvecPeriodes();
    CheckBoxPeriodeDansLeTitre()->setVisible(periodes);
    CheckBoxPeriodeDansLeTitre()->setGeometry(10, 36, 500, 17);
    // The period box sits 20 below the one-page box, so the frame grows from 43 to 63 with it, and
    // the window grows by the same 20 further down.
    cadre->resize(cadre->width(), periodes ? 63 : 43);
    // The frame is added to the print panel only while it is still hidden, so loading the options
    // again does not add it a second time.
    if (cadre->isHidden()) {
        cadre->show();
        Imprimante()->AjouterCadre(cadre);
        Imprimante()->Disposer();
    }
    resize(553, firc::Forme(FGenre).Hauteur + (periodes ? 20 : 0));
    Imprimante()->setGeometry(rect());
    Imprimante()->Disposer();
    setWindowTitle(TexteTraduit(firc::Forme(FGenre).CleFenetre));
    cadre->SetCaption(QStringLiteral(" ") + TexteTraduit("FicImpCoursDeRessourceOptions") + QStringLiteral(" "));
    FCheckUnePage->SetCaption(TexteTraduit("FicImpCoursDeRessourceUnePageParRessource"));
    FCheckUnePage->SetChecked(FUnePageParRessource);
    Imprimante()->SetA_TitrePage(FTitreSauve);
}

// The base class writes its own options first. The title written is FTitreSauve, which changes
// when the options are loaded or button 3 is pressed, not while the user types.
void TFicheImpRessourceCours::EnregistrerOptions()
{
    TFicheImpListe::EnregistrerOptions();
    TProprietes& proprietes = ProprietesOptions();
    proprietes.Ajouter("OnImprimeUnePageParRessource", ValeurBooleen(FUnePageParRessource));
    proprietes.Ajouter(firc::Forme(FGenre).CleOptionTitre, ValeurChaine(FTitreSauve));
}

// Button 4 on the teacher form is handled entirely here and never reaches the base class. For
// button 3 the typed title is stored before the base class acts on the click; other buttons pass
// straight through.
bool TFicheImpRessourceCours::CliquerBouton(uint32_t bouton)
{
    if (bouton == 4 && FGenre == firc::G::Professeur) {
        // A false result covers a page too small for a row, no teacher with both an address and
        // rows, and a failed sending alike: one message is shown for all of them and the caller
        // keeps the form open.
        if (ImprimerEtEnvoyerListesCours(FOptionsEmail))
            return true;
        AfficherMessage(true, TraduireCle("FicImpressionEmploi_RS_AucunCourrierEnvoye"), std::string(), true, 0,
                        BoutonsMessage::OK, 0);
        return false;
    }
    if (bouton == 3) {
        const std::string titre = Imprimante()->A_TitrePage();
        FTitreSauve = FGenre == firc::G::Professeur ? titre : firc::Debut(titre, firc::LongueurTitreCourt);
    }
    return TFicheImpListe::CliquerBouton(bouton);
}

// The three figures offered beside the panel's choices. Teachers are counted from a built list for
// each choice; for groups and classes the selection is read from the display and only the
// extracted and full lists are built.
void TFicheImpRessourceCours::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    if (FGenre == firc::G::Professeur) {
        selection = int32_t(firc::NombreProfesseurs(SourceProfesseurs::Selection));
        extraction = int32_t(firc::NombreProfesseurs(SourceProfesseurs::Extraits));
        tout = int32_t(firc::NombreProfesseurs(SourceProfesseurs::Tous));
    } else if (FGenre == firc::G::Groupe) {
        selection = int32_t(InfosGenre(GenreAffichage::Groupes).Selection.Nombre);
        // The arguments are selection then extraction: (false, true) asks for the extracted
        // records, and (false, false) for all of them.
        extraction = int32_t(firc::NombreGroupes(TFicheImpRessourceGroupeListe::OptionsContenu(false, true)));
        tout = int32_t(firc::NombreGroupes(TFicheImpRessourceGroupeListe::OptionsContenu(false, false)));
    } else {
        selection = int32_t(InfosGenre(GenreAffichage::Classes).Selection.Nombre);
        extraction = int32_t(firc::NombreClasses(TFicheImpRessourceClasseListe::OptionsContenu(false, true)));
        tout = int32_t(firc::NombreClasses(TFicheImpRessourceClasseListe::OptionsContenu(false, false)));
    }
}

// True when the active period covers weeks 1 to 52 exactly. The periods column is then left out.
bool TFicheImpRessourceCours::AnneeEntiereActive() const
{
    return SemainesPeriodeActiveCours() == TypeDomaineHebdomadaire::DeA(1, 52);
}

// Falls back to the default colour set when no skin is loaded, so the rows can be built either
// way.
const TJeuxCouleurs& TFicheImpRessourceCours::Couleurs() const
{
    if (const TQxbsSkinData* skin = QxSkinData())
        return skin->SkinJeuxCouleurs();
    return JeuCouleursParDefaut();
}

// Depends on FEnvoi and on the number of periods, so it must run again whenever FEnvoi changes and
// before the page capacity is computed.
void TFicheImpRessourceCours::PreparerImpression()
{
    FDeuxLignesTitre = AvecPeriodes();
    // One title line, or two when the hours split into weekly and yearly columns. A mailing adds
    // two lines above them, the first for the teacher's name: with several periods that makes 2 +
    // 2 = 4 fixed lines.
    Rapport().LignesFixes = (FDeuxLignesTitre ? 2 : 1) + (FEnvoi ? 2 : 0);
}

// Each inner list is one set whose courses are loaded together. Only a selection printed without
// the one-page option can hold several resources in a set; elsewhere a set is a single resource.
// No set is ever empty, and AjouterRessources relies on this when it takes the first element. The
// address filter applies to teachers only.
std::vector<std::vector<TElementCoursDeRessource>>
TFicheImpRessourceCours::RessourcesImprimees(std::optional<bool> avecAdresse) const
{
    std::vector<std::vector<TElementCoursDeRessource>> ensembles;
    const bool selection = Imprimante()->RessourceSelection();
    const bool extraction = Imprimante()->RessourceExtraction();
    if (FGenre == firc::G::Professeur) {
        const uint8_t source = SourceImpressionProfesseurs(Imprimante()->RessourceTout(), extraction);
        TypeContenuListeProfesseurs contenu;
        {
            GardePointeursProfesseurs garde;
            RemplirContenuListeProfesseurs(contenu, EtatTriListes().TriProfesseursImpression, source);
            {
                // The sort takes no content as argument, so this list is registered as the print's
                // content while it runs. The inner block ends the registration before the rows are
                // read.
                TContenuImpressionInscrit<TypeContenuListeProfesseurs> inscrit(ContenuImpressionProfesseurs, contenu);
                TrierListeProfesseurs(1, true, false);
            }
            void* h = cadre::Handle(TableProfesseur);
            for (uint32_t p = 1; p <= NombreLignesProfesseurs(contenu); ++p) {
                // This moves the teacher table to the row's record, and the number is then read
                // from the table's current position. The two calls must stay together, and a row
                // whose record cannot be reached is skipped.
                if (!AccederProfesseurDeLigne(contenu, p))
                    continue;
                const uint32_t prof = XiNumeroCourant(h);
                // The filter true keeps teachers with an address, false keeps those without, and
                // no value keeps both. With true and an address of two spaces, the trimmed text is
                // empty, true equals true, and the teacher is skipped.
                if (avecAdresse && firc::SansBlancs(EMailProfesseur(prof)).empty() == *avecAdresse)
                    continue;
                ensembles.push_back({{firc::G::Professeur, prof}});
            }
        }
        LibererContenuListeProfesseurs(contenu);
        return ensembles;
    }
    if (selection) {
        // The display's own selection when it shows this genre, else the list's selected records.
        std::vector<TElementCoursDeRessource> elements;
        if (FSelectionAffichage.GenreAffichage == FGenre)
            elements = FSelectionAffichage.Elements;
        else
            for (uint32_t r : RessourcesSelectionnees(firc::Forme(FGenre).GenreAffichage))
                elements.push_back({FGenre, r});
        // Without the one-page option the whole selection forms one set and is listed in a single
        // run. An empty selection adds no set at all.
        if (!FUnePageParRessource) {
            if (!elements.empty())
                ensembles.push_back(std::move(elements));
        } else
            for (const auto& e : elements)
                ensembles.push_back({e});
        return ensembles;
    }
    if (FGenre == firc::G::Groupe) {
        TContenuListeGroupes contenu;
        RemplirContenuListeGroupes(contenu, EtatTriListes().TriGroupesImpression,
                                   TFicheImpRessourceGroupeListe::OptionsContenu(false, extraction));
        // Consecutive rows of one group (the group and its components) are one resource.
        for (uint32_t p = 1; p <= NombreLignesGroupes(contenu); ++p) {
            LigneListeGroupes l{};
            if (!LigneGroupeALaPosition(contenu, p, l))
                continue;
            const uint32_t g = l.Code & 0xFFFF;
            // The comparison is with the last set only, so rows for groups 7, 7, 9 give two sets.
            // It depends on a group's rows being adjacent in the content.
            if (ensembles.empty() || ensembles.back().front().Ressource != g)
                ensembles.push_back({{firc::G::Groupe, g}});
        }
        LibererContenuListeGroupes(contenu);
        return ensembles;
    }
    TypeContenuListeClasses contenu;
    RemplirContenuListeClasses(contenu, EtatTriListes().TriClassesImpression,
                               TFicheImpRessourceClasseListe::OptionsContenu(false, extraction));
    // A class brings its parts (the row options are set for the print).
    for (uint32_t p = 1; p <= NombreLignesClasses(contenu); ++p) {
        LigneListeClasses l{};
        // Part rows are skipped because a class already brings its parts; the low 16 bits of the
        // element are the class number.
        if (LigneClasseALaPosition(contenu, p, l) && l.Sorte == SorteLigneClasse::Classe)
            ensembles.push_back({{firc::G::Classe, l.Element & 0xFFFF}});
    }
    LibererContenuListeClasses(contenu);
    return ensembles;
}

// Loads and copies one set at a time. RemplirTableCoursDeRessource replaces the content of the one
// shared table, so the rows of a set must be taken into FLignes before the next set is loaded.
void TFicheImpRessourceCours::AjouterRessources(const std::vector<std::vector<TElementCoursDeRessource>>& ensembles,
                                                const std::function<void(uint32_t, uint32_t)>& apresRessource)
{
    const uint32_t N = FLignes.N();
    TSelectionCoursDeRessource s;
    s.GenreAffichage = FGenre;
    // The display's own choice about parts counts when it shows this kind of resource; otherwise
    // the general setting does.
    s.ListesAvecParties = FSelectionAffichage.GenreAffichage == FGenre ? FSelectionAffichage.ListesAvecParties
                                                                       : EtatAffRessource().ClassesAvecParties;
    s.EspaceEmploiDuTemps = FSelectionAffichage.EspaceEmploiDuTemps;
    for (const auto& ensemble : ensembles) {
        s.Elements = ensemble;
        RemplirTableCoursDeRessource(s);
        // A resource of its own starts on a new page.
        if (FUnePageParRessource && FGenre != firc::G::Professeur)
            FLignes.CompleterPage();
        // The rows are filed under the first resource of the set. The return value is the number
        // of rows added, and a resource without any gets neither legend nor callback.
        const uint32_t ajoutees = FLignes.AjouterLignesAffichees(ensemble.front().Ressource, Couleurs());
        // With one page per resource, the legend closes each resource. A teacher's page is then
        // filled up afterwards, whereas a class or group fills the previous page before it starts;
        // the teacher order lets the callback see whole pages.
        if (FUnePageParRessource && ajoutees > 0) {
            if (FLignes.Legende())
                FLignes.AjouterLegende();
            if (FGenre == firc::G::Professeur)
                FLignes.CompleterPage();
        }
        // The second argument is the row count divided by N, rounded up: 120 rows with N at 40
        // give 3, and 85 rows also give (85 + 39) / 40 = 3. N at 0 gives 0 instead of dividing by
        // zero.
        if (apresRessource && ajoutees > 0)
            apresRessource(ensemble.front().Ressource, N == 0 ? 0 : (FLignes.Nombre() + N - 1) / N);
    }
    // In a continuous list the legend appears once, after the last resource, and not at all if
    // nothing was added.
    if (FLignes.Legende() && !FUnePageParRessource && FLignes.Nombre() > 0)
        FLignes.AjouterLegende();
}

// Builds all the rows for pages of N rows and returns their number, or 0 when a page is too small
// or there is nothing to print. It is used by ordinary printing and twice by the mailing, and must
// be paired with LibererLignes to give the display its state back.
uint32_t TFicheImpRessourceCours::ConstruireLignes(uint32_t N)
{
    FLignes.Liberer();
    // The current row must not outlive the rows just released, and the drawing routines treat null
    // as nothing to draw.
    FCourante = nullptr;
    if (!CapacitePageSuffisante(N, 1))
        return 0;
    // Levels below 3 are headings and totals without course detail, so the legend is prepared
    // according to whether course rows are shown.
    const bool coursAffiches = NiveauCoursDeRessource(FGenre) >= 3;
    std::vector<TLegendeRessourceCours> legende = PreparerLegendeCours(coursAffiches);
    // A page must hold a row above the blank row and the legend.
    if (!legende.empty() && !CapacitePageSuffisante(N, uint32_t(legende.size()) + 2))
        return 0;
    FLignes.Creer(N, !legende.empty(), std::move(legende));
    FDeuxLignesTitre = AvecPeriodes();
    // The display's state is saved on the first build only. A second build before LibererLignes
    // would otherwise save the print's own settings and lose the display's.
    if (!FEnImpression) {
        FEnImpression = true;
        FSelectionAffichage = SelectionTableCoursDeRessource();
        FPartiesDesClasses = AfficherPartiesDesClasses;
        FClassesDesParties = AfficherClassesDesParties;
    }
    // These are global switches shared with the display. They are forced on for class lists other
    // than a selection, and LibererLignes restores them.
    if (FGenre == firc::G::Classe && !Imprimante()->RessourceSelection())
        AfficherPartiesDesClasses = AfficherClassesDesParties = true;
    // When a selection is printed as one run and the display already shows this kind, its table
    // holds the wanted rows. It is then copied without reloading; if there is no table, the normal
    // path is taken.
    const bool unEnsemble = FGenre != firc::G::Professeur && Imprimante()->RessourceSelection() &&
                            !FUnePageParRessource && FSelectionAffichage.GenreAffichage == FGenre;
    ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"), [&] {
        if (unEnsemble && TableCoursDeRessource() != nullptr) {
            // The rows the display shows, as they are.
            const uint32_t n = FLignes.AjouterLignesAffichees(
                FSelectionAffichage.Elements.empty() ? 0 : FSelectionAffichage.Elements.front().Ressource, Couleurs());
            if (FLignes.Legende() && n > 0)
                FLignes.AjouterLegende();
        } else
            AjouterRessources(RessourcesImprimees(FFiltreAdresse), FApresRessource);
    });
    return FLignes.Nombre();
}

uint32_t TFicheImpRessourceCours::PreparerLignes()
{
    return ConstruireLignes(Rapport().LignesParPage);
}

// May be called repeatedly: the rows are released each time, but the display is restored only once
// per print. The mailing relies on this, calling it after the paper run and again at the end.
void TFicheImpRessourceCours::LibererLignes()
{
    FCourante = nullptr;
    FLignes.Liberer();
    if (!FEnImpression)
        return;
    FEnImpression = false;
    // The switches go back before the table is refilled, so that the display's rows are not
    // rebuilt under the print's settings.
    AfficherPartiesDesClasses = FPartiesDesClasses;
    AfficherClassesDesParties = FClassesDesParties;
    // The display shows again what it showed.
    RemplirTableCoursDeRessource(FSelectionAffichage);
    // If the display showed no resource, the refill leaves a table that was not wanted, and it is
    // released again.
    if (FSelectionAffichage.Elements.empty())
        LibererTableCoursDeRessource();
}

// ---- columns ----

std::vector<TColonneDeclareeCours> TFicheImpRessourceCours::ColonnesDeclarees() const
{
    // The widths are proportions that DefinirColonnes scales to the page. A class list with one
    // period adds up to 1200, and a teacher list with all optional columns to 1800, so the same
    // subject column comes out narrower there.
    const bool plusieurs = AvecPeriodes();
    const bool periodes = plusieurs && !AnneeEntiereActive();
    const bool prof = FGenre == firc::G::Professeur;
    std::vector<TColonneDeclareeCours> c;
    if (FLignes.Legende())
        c.push_back({firc::C::Legende, 0});
    // In a mailing the name is in the page header, so this column shrinks to zero. It stays
    // declared because its routine still paints the heading rows across the columns beside it.
    c.push_back({firc::C::Ressource, FEnvoi ? 0.0 : 275.0});
    c.push_back({firc::C::Matiere, 275});
    c.push_back({firc::C::Modalite, 85});
    c.push_back({firc::C::Autres, 275});
    if (periodes)
        c.push_back({firc::C::Periodes, 140});
    c.push_back({firc::C::Duree, 105});
    c.push_back({firc::C::Alternance, 85});
    c.push_back({firc::C::Hebdo, 100});
    if (plusieurs)
        c.push_back({firc::C::Annuel, 125});
    if (prof) {
        c.push_back({firc::C::Ponderation, 100});
        c.push_back({firc::C::PondereHebdo, 100});
        if (plusieurs)
            c.push_back({firc::C::PondereAnnuel, 135});
    }
    return c;
}

std::string TFicheImpRessourceCours::TitreColonne(TColonneImpRessourceCours colonne, uint32_t ligne) const
{
    const bool deux = AvecPeriodes();
    const auto cle = [](const char* k) { return TraduireCle(k); };
    switch (colonne) {
    case firc::C::Legende: return {};
    case firc::C::Ressource: return ligne == 0 ? cle(firc::Forme(FGenre).CleTitreRessource) : std::string();
    case firc::C::Matiere: return ligne == 0 ? cle("FicAffCoursDeRessourceMatiere") : std::string();
    case firc::C::Modalite: return ligne == 0 ? cle("FicAffCoursDeRessourceMod") : std::string();
    case firc::C::Autres: return ligne == 0 ? cle(firc::Forme(FGenre).CleTitreAutres) : std::string();
    case firc::C::Periodes: return ligne == 0 ? cle("FicAffCoursDeRessourceDomaine") : std::string();
    case firc::C::Duree: return ligne == 0 ? cle("FicAffCoursDeRessourceDuree") : std::string();
    case firc::C::Alternance: return ligne == 0 ? cle("FicAffCoursDeRessourceAlt") : std::string();
    case firc::C::Ponderation: return ligne == 0 ? cle("FicAffCoursDeRessourcePond") : std::string();
    case firc::C::Hebdo:
        if (!deux)
            return cle("FicAffCoursDeRessourceOcc");
        return cle(ligne == 0 ? "FicAffCoursDeRessourceOccupation" : "FicAffCoursDeRessourceHebdo");
    case firc::C::PondereHebdo:
        if (!deux)
            return cle("FicAffCoursDeRessourceDPond");
        return cle(ligne == 0 ? "FicAffCoursDeRessourceDureePond" : "FicAffCoursDeRessourceHebdo");
    case firc::C::Annuel:
    case firc::C::PondereAnnuel: return ligne == 1 ? cle("FicAffCoursDeRessourceAnnuel") : std::string();
    }
    return {};
}

void TFicheImpRessourceCours::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    const std::vector<TColonneDeclareeCours> colonnes = ColonnesDeclarees();
    double somme = 0;
    for (const auto& c : colonnes)
        somme += c.Largeur;
    const TQRVCLReport& r = Rapport();
    // The printable width between the margins is multiplied by 10 before it is compared with the
    // sum of the declared widths; the resulting factor is applied to each column alike.
    const double f = EchelleColonnesCours((r.PageLargeur - r.MargeGauche - r.MargeDroite) * 10.0, somme);
    FNombreColonnes = int32_t(colonnes.size());
    // Positions are counted from 1, so 0 means that the column is not in this layout.
    FPositionHebdo = FPositionPondereHebdo = 0;
    for (size_t i = 0; i < colonnes.size(); ++i) {
        const int32_t position = int32_t(i) + 1;
        if (colonnes[i].Colonne == firc::C::Hebdo)
            FPositionHebdo = position;
        if (colonnes[i].Colonne == firc::C::PondereHebdo)
            FPositionPondereHebdo = position;
        // The position is handed to the routine because spanning cells are found by column number.
        // The legend column has no width, yet its routine runs and draws across the others.
        bande.AjouterColonne(0, 255, colonnes[i].Largeur * f, Routine(colonnes[i].Colonne, position));
    }
}

void TFicheImpRessourceCours::DessinerTitre(TQRVCLBande& bande, QPainter& canevas, QRect rect,
                                            TColonneImpRessourceCours colonne, int32_t position, uint32_t ligne)
{
    // In a mailing the first two fixed lines are not column titles, so the title lines start at 2.
    const uint32_t t = FEnvoi ? 2 : 0;
    if (ligne < t || colonne == firc::C::Legende)
        return;
    const uint32_t j = ligne - t;
    const bool paire = colonne == firc::C::Hebdo || colonne == firc::C::PondereHebdo;
    const bool sousPaire = colonne == firc::C::Annuel || colonne == firc::C::PondereAnnuel;
    if (FDeuxLignesTitre) {
        // The first of a pair spans itself and its yearly neighbour on the upper line, then draws
        // only its own cell on the lower one.
        if (paire && j == 0)
            bande.RectColonnes(rect, position, position + 1);
        else if (!paire && !sousPaire) {
            if (j != 0)
                return;
            bande.RectLignes(rect, int32_t(ligne), int32_t(ligne) + 1);
        } else if (sousPaire && j == 0)
            return;
    } else if (j != 0)
        return;
    const std::string titre = TitreColonne(colonne, FDeuxLignesTitre ? j : 0);
    bande.DessinerCellule(canevas, rect, QString::fromStdString(titre), firc::F::Centre | firc::F::CentreVertical | firc::F::LigneSeule,
                          firc::B::Toutes, clSilver, true, false, clBlack, true);
}

void TFicheImpRessourceCours::DessinerLigneLegende(TQRVCLBande& bande, QPainter& canevas, QRect rect)
{
    // Counted from 1; a number outside the prepared legend draws nothing.
    const int32_t k = FCourante->Legende;
    if (k <= 0 || size_t(k) > FLignes.LignesLegende().size())
        return;
    const TLegendeRessourceCours& l = FLignes.LignesLegende()[size_t(k - 1)];
    bande.RectColonnes(rect, 1, FNombreColonnes);
    const std::vector<uint32_t> periodes = PeriodesSlotsCalendrier(l.Calendrier);
    // The slot width comes from the fixed number of periods per legend line, not from the number
    // present, so a half-filled last line stays aligned with those above.
    const int32_t w = rect.width() / int32_t(PeriodesParLegendeRessourceCours);
    const int32_t h = rect.height();
    XiPositionGuard garde(HandlePeriodes());
    // Both limits are needed, as the legend line may announce more periods than the calendar
    // holds. With Premiere 5, Nombre 5 and 8 periods, only j = 0 to 2 are drawn.
    for (uint32_t j = 0; j < l.Nombre && l.Premiere + j < periodes.size(); ++j) {
        TPeriode* p = PeriodeLue(periodes[l.Premiere + j]);
        if (p == nullptr)
            continue;
        const int32_t gauche = rect.left() + int32_t(j) * w;
        // The box takes a fifth of the slot and a sixth of the height is left free above and
        // below. With w = 100 it runs from 2 to 22, and the name starts at 24.
        const QRect boite(QPoint(gauche + 2, rect.top() + h / 6), QPoint(gauche + 2 + w / 5, rect.bottom() - h / 6));
        if (!NoirEtBlanc())
            bande.PeindreFond(canevas, boite, TColor(uint32_t(p->Couleur) & 0xFFFFFFu), false);
        else {
            bande.AppliquerPolice(canevas, clBlack, false, false);
            QFont police = canevas.font();
            // In black and white the abbreviation replaces the colour. It is two points smaller
            // than the table's text to fit the box, and never below 1, since Qt refuses a size of
            // zero or less.
            police.setPointSize(std::max(1, bande.Rapport().PoliceTaille - 2));
            canevas.setFont(police);
            TQRVCLBande::EcrireTexte(canevas, boite, QString::fromStdString(LireChaineImp(p->Abreviation)),
                                     firc::F::Centre | firc::F::CentreVertical | firc::F::LigneSeule, false, {});
            TQRVCLBande::TracerBordures(canevas, boite, firc::B::Toutes, clBlack);
        }
        // The whole-year period takes the translated name in place of its stored label.
        const std::string nom = XiNumeroCourant(p) == IdentPeriodeAnneeComplete()
                                    ? firc::SansBlancs(TraduireCle("WinPeriodeAnneeComplete"))
                                    : LireChaineImp(p->Libelle);
        const QRect texte(QPoint(boite.right() + 2, rect.top()), QPoint(gauche + w, rect.bottom()));
        bande.AppliquerPolice(canevas, clBlack, false, false);
        TQRVCLBande::EcrireTexte(canevas, texte, QString::fromStdString(nom), firc::F::Gauche | firc::F::CentreVertical | firc::F::LigneSeule,
                                 true, QStringLiteral("."));
    }
}

// Returns the drawing closure for one column. It keeps the form's address, so the form must
// outlive the band's use of it, and it reads the current row at drawing time rather than when the
// columns are defined.
TDessinColonne TFicheImpRessourceCours::Routine(TColonneImpRessourceCours colonne, int32_t position)
{
    return [this, colonne, position](TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat, QPainter& canevas,
                                     QRect& rect) {
        canevas.save();
        // Restores the painter on each of the many returns below, so a font or pen set for one
        // cell does not reach the next.
        struct TRestaurer {
            QPainter& c;
            ~TRestaurer() { c.restore(); }
        } restaurer{canevas};
        if (etat.LigneFixe) {
            // The e-mail run's first line: the teacher of the page's first row.
            if (FEnvoi && ligne == 0 && position == 1 && FCourante != nullptr) {
                QRect r = rect;
                bande.RectColonnes(r, 1, FNombreColonnes);
                bande.AppliquerPolice(canevas, clBlack, true, false);
                TQRVCLBande::EcrireTexte(canevas, r,
                                         QString::fromStdString(NomCompletProfesseur(FCourante->Ressource, 5)),
                                         firc::F::Gauche | firc::F::CentreVertical | firc::F::LigneSeule, true, QStringLiteral("."));
            }
            DessinerTitre(bande, canevas, rect, colonne, position, ligne);
            return;
        }
        if (!etat.LigneLue || FCourante == nullptr)
            return;
        const TLigneImpRessourceCours& l = *FCourante;
        // A legend row is drawn once, by the legend column, which paints the full width. The other
        // columns leave without a background so that they do not cover it.
        if (l.Legende > 0) {
            if (colonne == firc::C::Legende && FLignes.Legende())
                DessinerLigneLegende(bande, canevas, rect);
            return;
        }
        // Legend numbers above 0 have been dealt with, so this catches negative ones, which stay
        // blank across all columns.
        if (l.Legende != 0)
            return;
        const bool gras = (l.Style & StyleLigneRessourceCours::Gras) != 0;
        const bool italique = (l.Style & StyleLigneRessourceCours::Italique) != 0;
        const uint32_t N = FLignes.N();
        // Keeps the text 2 pixels from each side and applies the row's bold and italic. When
        // cutting is asked for, a text that is too long is shortened with dots.
        const auto texteCellule = [&](const QRect& r, const std::string& texte, uint16_t alignement, TColor couleur,
                                      bool couper) {
            bande.AppliquerPolice(canevas, couleur, gras, italique);
            TQRVCLBande::EcrireTexte(canevas, r.adjusted(2, 0, -2, 0), QString::fromStdString(texte),
                                     uint16_t(alignement | firc::F::CentreVertical | firc::F::LigneSeule), couper, QStringLiteral("."));
        };
        switch (colonne) {
        case firc::C::Legende: return;
        case firc::C::Ressource: {
            std::string texte = Lire(l.TexteRessource);
            // On level 4 rows the name is shown only when the rank falls on the first position of
            // N. With N at 40, rank 41 leaves 1 and keeps it, while 42 leaves 2 and is cleared.
            // Writing 1 % N keeps the test true when N is 1, where both sides are 0.
            if (FEnvoi || (l.Niveau == 4 && N != 0 && l.Rang % N != 1 % N))
                texte.clear();
            QRect r = rect;
            uint8_t bordures = firc::B::Gauche | firc::B::Droite;
            // Headings of level 1 and 2 spread over this column and the next three, up to the
            // other resources. Those three return early for such levels, which keeps the heading
            // from being painted over.
            if (l.Niveau <= 2) {
                bande.RectColonnes(r, position, position + 3);
                bordures = firc::B::Toutes;
            }
            bande.PeindreFond(canevas, r, l.Fond, true);
            if (!FEnvoi)
                texteCellule(r, texte, firc::F::Gauche, l.CouleurTexte1, true);
            TQRVCLBande::TracerBordures(canevas, r, bordures, clBlack);
            // The sides are already drawn; top and bottom edges are added only where a block of
            // rows begins or ends, so that the rows of one resource look like a single tall cell.
            uint8_t fin = 0;
            if (l.PremiereDePage != 0)
                fin |= firc::B::Haut;
            const uint32_t T = FLignes.T();
            // The bottom edge falls on a resource's last row, on ranks that are multiples of N
            // and, with a legend, on the remainder N - T - 1: with N at 40 and T at 3, that is 36.
            // Testing N > T + 1 first keeps the unsigned subtraction from wrapping.
            if (l.DerniereDeRessource != 0 || (N != 0 && l.Rang % N == 0) ||
                (FLignes.Legende() && N > T + 1 && l.Rang % N == N - T - 1))
                fin |= firc::B::Bas;
            TQRVCLBande::TracerBordures(canevas, r, fin, clBlack);
            return;
        }
        case firc::C::Matiere:
        case firc::C::Modalite:
        case firc::C::Autres: {
            if (l.Niveau < 3 || l.Fond == firc::FondSansTexte)
                return;
            bande.PeindreFond(canevas, rect, l.Fond, true);
            const std::string texte = colonne == firc::C::Matiere ? Lire(l.Matiere)
                                      : colonne == firc::C::Modalite ? Lire(l.Modalite)
                                                               : Lire(l.Autres);
            // The co-teaching picture sits in a square at the right end of the cell, as wide as
            // the row is high. With a right edge of 99 and a height of 20 it starts at 80. It is
            // drawn after the background and before the text, so neither is lost beneath it.
            if (colonne == firc::C::Modalite && l.CoEnseignement != 0) {
                QRect carre(rect.right() - rect.height() + 1, rect.top(), rect.height(), rect.height());
                TQRVCLReport::CarreCentre(carre, 0.8);
                Rapport().DessinerImage(canevas, carre, ImageRessource("CoursCoEnseignement"), l.Fond);
            }
            texteCellule(rect, texte, firc::F::Gauche, l.CouleurTexte2, colonne != firc::C::Modalite);
            TQRVCLBande::TracerBordures(canevas, rect, firc::B::Toutes, clBlack);
            return;
        }
        case firc::C::Periodes: {
            // Only white rows show their periods. A coloured row gets its background and frame,
            // and no boxes.
            if (l.Fond != clWhite) {
                bande.PeindreFond(canevas, rect, l.Fond, true);
                TQRVCLBande::TracerBordures(canevas, rect, firc::B::Toutes, clBlack);
                return;
            }
            bande.PeindreFond(canevas, rect, clWhite, true);
            TQRVCLBande::TracerBordures(canevas, rect, firc::B::Toutes, clBlack);
            // Leaves before the division below when the row has no period slot.
            const int32_t n = l.NombrePeriodes;
            if (n <= 0)
                return;
            const int32_t w = rect.width() / n, h = rect.height();
            for (int32_t i = 1; i <= n; ++i) {
                // White marks an empty slot. It is skipped but keeps its width, so a period stays
                // in the same place from row to row.
                if (l.CouleursPeriodes[i - 1] == clWhite)
                    continue;
                // Slots are counted from 1 and separated by a gap of h / 8. With w = 25 and h =
                // 24, the second box runs from 28 to 50 and is inset by 4 above and below.
                const QRect boite(QPoint(rect.left() + (i - 1) * w + h / 8, rect.top() + h / 6),
                                  QPoint(rect.left() + i * w, rect.bottom() - h / 6));
                if (!NoirEtBlanc())
                    bande.PeindreFond(canevas, boite, l.CouleursPeriodes[i - 1], false);
                else {
                    bande.AppliquerPolice(canevas, clBlack, false, false);
                    QFont police = canevas.font();
                    police.setPointSize(std::max(1, bande.Rapport().PoliceTaille - 2));
                    canevas.setFont(police);
                    TQRVCLBande::EcrireTexte(canevas, boite, QString::fromStdString(Lire(l.LibellesPeriodes[i - 1])),
                                             firc::F::Centre | firc::F::CentreVertical | firc::F::LigneSeule, false, {});
                    TQRVCLBande::TracerBordures(canevas, boite, firc::B::Toutes, clBlack);
                }
            }
            return;
        }
        default: break;
        }
        // The number columns.
        std::string texte;
        switch (colonne) {
        case firc::C::Duree: texte = Lire(l.Duree); break;
        case firc::C::Alternance: texte = Lire(l.Alternance); break;
        case firc::C::Hebdo: texte = Lire(l.Hebdo); break;
        case firc::C::Annuel: texte = Lire(l.Annuel); break;
        case firc::C::Ponderation: texte = Lire(l.Ponderation); break;
        case firc::C::PondereHebdo: texte = Lire(l.PondereHebdo); break;
        case firc::C::PondereAnnuel: texte = Lire(l.PondereAnnuel); break;
        default: break;
        }
        // In class lists the duration and occupation figures take the row's first text colour;
        // weighted figures, the alternation and the other lists stay black.
        const bool couleurLigne = FGenre == firc::G::Classe &&
                                  (colonne == firc::C::Duree || colonne == firc::C::Hebdo || colonne == firc::C::Annuel);
        bande.PeindreFond(canevas, rect, l.Fond, true);
        // Figures are set to the right and never shortened with dots, since a cut number could be
        // misread; the alternation is text and goes to the left.
        texteCellule(rect, texte, colonne == firc::C::Alternance ? firc::F::Gauche : firc::F::Droite,
                     couleurLigne ? l.CouleurTexte1 : clBlack, false);
        TQRVCLBande::TracerBordures(canevas, rect, firc::B::Toutes, clBlack);
    };
}

// The three derived forms only fix the kind of resource; all behaviour is chosen from it in the
// common class.
TFicheImpRessourceProfesseurCours::TFicheImpRessourceProfesseurCours(QWidget* owner)
    : TFicheImpRessourceCours(GenreRessource::Professeur, owner)
{
}
TFicheImpRessourceClasseCours::TFicheImpRessourceClasseCours(QWidget* owner)
    : TFicheImpRessourceCours(GenreRessource::Classe, owner)
{
}
TFicheImpRessourceGroupeCours::TFicheImpRessourceGroupeCours(QWidget* owner)
    : TFicheImpRessourceCours(GenreRessource::Groupe, owner)
{
}

// Works in two passes: a paper run if the mode asks for one, then a run for teachers with an
// address whose pages are exported as images and mailed. Returns false if no page could be made or
// the sending failed, even when the paper run took place.
bool TFicheImpRessourceCours::ImprimerEtEnvoyerListesCours(const TOptionsEmailProfCours& options)
{
    TQRVCLReport& r = Rapport();
    const bool unePage = FUnePageParRessource;
    const std::string titre = Imprimante()->A_TitrePage();
    const bool numeroPage = r.ImprimeNumeroPage;
    // Whatever happens, the report and the form come back as they were.
    struct TFin {
        TFicheImpRessourceCours& f;
        TQRVCLReport& r;
        bool unePage, numeroPage;
        // A reference is enough here because titre is declared before this object and so is
        // destroyed after it.
        const std::string& titre;
        ~TFin()
        {
            // The rows go first, which also gives the display its state back. FEnvoi must be
            // cleared before PreparerImpression runs at the end, or the two extra fixed lines
            // would remain for the next ordinary print.
            f.LibererLignes();
            f.FUnePageParRessource = unePage;
            f.Imprimante()->SetA_TitrePage(titre);
            f.FEnvoi = false;
            f.FFiltreAdresse.reset();
            // The callback refers to local variables of the mailing, so it must not survive the
            // call.
            f.FApresRessource = nullptr;
            r.ImprimeNumeroPage = numeroPage;
            f.PreparerImpression();
        }
    } fin{*this, r, unePage, numeroPage, titre};

    // The order matters: FEnvoi raises the number of fixed lines in PreparerImpression, and the
    // capacity computed afterwards is smaller by those lines.
    FEnvoi = true;
    PrendreNoirEtBlanc();
    PreparerImpression();
    r.CalculerCapacitePageSansControle();
    const uint32_t N = r.LignesParPage;
    if (!CapacitePageSuffisante(N, 1))
        return false;
    // Forced on because a page can then belong to one teacher only, which the page ranges below
    // depend on. The user's choice returns at the end.
    FUnePageParRessource = true;
    Imprimante()->SetA_TitrePage(TitrePageAvecPeriode(TraduireCle("FicImpCoursDeRessourceListeDesCours")));
    // When the period is not wanted in the title, or there is only one, the title typed in the
    // panel replaces the one just set.
    if (!PeriodeDansLeTitre() || !AvecPeriodes())
        Imprimante()->SetA_TitrePage(titre);

    // Releases the prepared pages when its block ends, on whichever path.
    struct TPages {
        TQRVCLReport& r;
        ~TPages() { r.LibererPages(); }
    };
    if (options.Mode == 1 || options.Mode == 2) {
        // Mode 1 prints on paper only the teachers without an address, who get no mail; mode 2
        // prints all of them. Other modes skip this pass.
        FFiltreAdresse = options.Mode == 1 ? std::optional<bool>(false) : std::nullopt;
        const uint32_t n = ConstruireLignes(N);
        if (n > 0 && r.PreparerPages(n, false)) {
            TPages pages{r};
            r.Lancer(false);
        }
        // Gives the display its state back before the second build, which saves it afresh. An
        // empty paper run is not an error, and the mailing goes on.
        LibererLignes();
    }

    TGestionnaireEmailProfCours gestionnaire(options);
    r.ImprimeNumeroPage = false;
    // From here only teachers with an address are built, so each page range handed to the mail
    // manager has a recipient.
    FFiltreAdresse = true;
    uint32_t P0 = 0;
    FApresRessource = [&](uint32_t prof, uint32_t P) {
        // No new page since the previous teacher means there is nothing to assign.
        if (P == P0)
            return;
        // A teacher's range runs from the page after the last one assigned to the current last
        // page. If the first teacher ends on page 3 and the second on page 4, they get 1 to 3 and
        // 4 to 4.
        gestionnaire.EntrerPages({prof, NomProfesseur(prof), PrenomProfesseur(prof), EMailProfesseur(prof)}, P0 + 1, P);
        P0 = P;
    };
    // The callback runs during this build, so all page ranges are known before the first image is
    // exported.
    const uint32_t n = ConstruireLignes(N);
    if (n == 0 || !r.PreparerPages(n, false))
        return false;
    {
        // The pages are released at the end of this block, once their images have been handed over
        // and before the messages are prepared and sent.
        TPages pages{r};
        r.ExporterPagesImages([&](int32_t page, TMemoryStream& flux) {
            gestionnaire.AjouterPage(page, flux.Memory(), size_t(flux.Size()));
        });
    }
    gestionnaire.PreparerMessages();
    return gestionnaire.Envoyer();
}
