/*
 * Runs the mail-merge dialog: the user picks recipients and letter templates, then previews,
 * prints or mails the merged letters. A TInfosPublipostage, held by address and never owned,
 * carries the state between the steps, so it must outlive the dialog. Depending on what it offers,
 * the dialog shows a choice of display source, a tick list of recipients, or neither. Each action
 * first rebuilds the recipients from the current choices through ConstruireDestinataires; Envoyer
 * then merges, prints, archives and mails them one at a time.
 */
#include "publication/ui/FicPublipostage.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Exception.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "printing/VCLPrint.h"
#include "printing/ui/VclPrStp.h"
#include "publication/EnvoiCourriersHtml.h"
#include "publication/WinActionPublipostage.h"
#include "publication/WinCourrierEnvoye.h"
#include "publication/WinLettreType.h"
#include "publication/gfx/MiseEnPageCourrier.h"
#include "publication/gfx/WinImpressionEmail.h"
#include "publication/gfx/WinCourrier.h"
#include "publication/ui/ActionsPublipostage.h"
#include "publication/ui/ControlesPublication.h"
#include "publication/ui/FicheApercuCourrier.h"
#include "publication/ui/FicheDialoguePublipostage.h"
#include "publication/ui/ImpressionCourriers.h"

#include <QtGui/QPainter>
#include <QtGui/QShowEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <filesystem>
#include <set>

namespace fic_publipostage {

// In pixels. HauteurPourLignes counts one more per row, so a row takes 20 there.
constexpr int32_t HauteurLigne = 19;

QString T(const char* cle) { return TexteTraduit(cle); }
std::string S(const char* cle) { return TraduireCle(cle); }

// Replaces the first %s only and does not look again inside the inserted value; a text without %s
// comes back unchanged.
std::string Remplacer(std::string modele, const std::string& valeur)
{
    if (const size_t p = modele.find("%s"); p != std::string::npos)
        modele.replace(p, 2, valeur);
    return modele;
}

// The kind's title of the templates list and of the recipients list.
const char* CleTitreGenre(uint8_t genre)
{
    static const char* const cles[3] = {"FicPublipostageTypeTitreProfesseur", "FicPublipostageTypeTitreResponsable",
                                        "FicPublipostageTypeTitreEleve"};
    return genre < 3 ? cles[genre] : "";
}

// A kind's title row, bold black on the list's header colour.
void DessinerTitreGenre(TVokStringList* l, const QRect& rect, uint8_t genre)
{
    QPainter* p = l->Canvas();
    if (!p)
        return;
    // The painter is shared with the list's other cells, so the bold font and the pen are undone
    // by the restore below.
    p->save();
    p->fillRect(rect, TQxSkinListe::CouleurNiveauListe(l, 1, 2));
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    p->setPen(Qt::black);
    p->drawText(rect.adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, T(CleTitreGenre(genre)));
    p->restore();
}

void DessinerCoche(QPainter& p, const QRect& rect, const QImage& coche)
{
    // A picture that failed to load draws nothing; otherwise it is centred in the cell, and an
    // image larger than the cell overflows equally on both sides.
    if (!coche.isNull())
        p.drawImage(rect.left() + (rect.width() - coche.width()) / 2, rect.top() + (rect.height() - coche.height()) / 2,
                    coche);
}

// The list's height for n rows: 15 rows beyond 9, else the larger of n and 4.
int32_t HauteurPourLignes(int32_t n) { return (n > 9 ? 15 : std::max(n, 4)) * (HauteurLigne + 1) + 24; }

TQxbsSkinButton* Bouton(QWidget* parent, const char* nom, const char* cle, const QRect& place)
{
    auto* b = PlacerControle<TQxbsSkinButton>(parent, nom, place);
    b->SetCaption(T(cle));
    return b;
}

// The merged letter archived, then recorded as sent: a letter whose archive cannot be written is not recorded;
// the first reason is kept for the user.
void ArchiverEtEnregistrer(TWinCourrier& courrier, TDestinatairePublipostage& d, std::string& erreur)
{
    std::string nom;
    if (!courrier.Archiver(d.Genre(), nom)) {
        // Later failures do not replace the first reason: erreur is shared by the whole run and
        // shown once at its end by SignalerArchives.
        if (erreur.empty())
            erreur = courrier.Erreur();
        return;
    }
    // Reached only once the archive exists, because the record carries the archive's name, cut to
    // its first 12 characters.
    AjouterCourrierEnvoye(d.Genre(), d.Categorie(), d.Numero, d.LettreType, nom.substr(0, 12), "", Now());
}

void SignalerArchives(const std::string& erreur)
{
    if (!erreur.empty())
        AfficherMessage(true, Remplacer(S("FicPublipostageArchiveImpossible"), erreur), S("FicPublipostageTitre"), true,
                        0, BoutonsMessage::OK, 2);
}

} // namespace fic_publipostage
namespace fpu = fic_publipostage;

// ---- the choice of the display source -----------------------------------------------------------

TFrameChoixDestinatairePublipostage::TFrameChoixDestinatairePublipostage(
    QWidget* parent, std::function<void(int32_t, int32_t)> surChoix)
    : QWidget(parent), FSurChoix(std::move(surChoix))
{
    setObjectName(QStringLiteral("FrameChoixDestinatairePublipostage"));
    // The size is provisional; Initialiser fits the box to the buttons it creates.
    GroupBox = PlacerControle<TQxSkinGroupBox>(this, "GroupBox", QRect(0, 0, 300, 60));
}

void TFrameChoixDestinatairePublipostage::Initialiser(TInfosPublipostage& source)
{
    namespace GL = GenreListePublipostage;
    // Kept for ChoisirAffichage, which asks the source for its counts again at each change of
    // display.
    FSource = &source;
    const int32_t n = source.NombreAffichages();
    const uint8_t premier = n > 0 ? source.GenreAffichage(0) : 0;
    // The students' containers named with their parts or components when their table holds other than one.
    const auto conteneurs = [](uint8_t genre) {
        const bool classes = genre == GL::Classes;
        const uint32_t nombre = cadre::Nombre(classes ? TablePartieDeClasse : TableRelationGroupeComposante);
        return nombre != 1 ? fpu::S(classes ? "WinConstClassesMin" : "WinConstGroupesMin") + " " +
                                 fpu::S(classes ? "WinConstPartiesMin" : "WinConstComposantesMin")
                           : fpu::S(classes ? "WinConstClassesMin" : "WinConstGroupesMin");
    };
    std::string titre;
    // A single display is named in the box's title, since it gets no button of its own; with
    // several, the title is general and each display's button carries its label.
    if (n == 1) {
        switch (premier) {
        case GL::Professeurs:
        case GL::Participants:
            titre = fpu::S("FrameChoixDestinatairePublipostageTitreMonoProfesseurs");
            break;
        case GL::Classes:
        case GL::Groupes:
            // The kind of letters, then the containers the choices count.
            titre = fpu::S("FrameChoixDestinatairePublipostageTitreMonoContainerEleves") + " (" + conteneurs(premier) + ")";
            break;
        case GL::Eleves:
            titre = fpu::S("FrameChoixDestinatairePublipostageTitreMonoEleves");
            break;
        case GL::Conseils:
            titre = fpu::S("FrameChoixDestinatairePublipostageTitreMonoConseils");
            break;
        case GL::Responsables:
            titre = fpu::S("FrameChoixDestinatairePublipostageTitreMonoResponsables");
            break;
        default:
            break;
        }
    } else {
        titre = fpu::S("FrameChoixDestinatairePublipostageTitreMultiEleves");
    }
    // The support's label takes the place of %s in whichever title was chosen.
    GroupBox->SetCaption(QString::fromStdString(fpu::Remplacer(titre, source.LibelleSupport())));

    // Per choice, the masculine and the feminine plural.
    static const char* const cles[3][2] = {
        {"FrameChoixDestinatairePublipostageSelectionnesPM", "FrameChoixDestinatairePublipostageSelectionnesPF"},
        {"FrameChoixDestinatairePublipostageExtraitsPM", "FrameChoixDestinatairePublipostageExtraitsPF"},
        {"FrameChoixDestinatairePublipostageTousPM", "FrameChoixDestinatairePublipostageTousPF"}};
    const QFontMetrics mesure(font());
    int32_t y = 20, largeur = 0;
    // Both tables are indexed by display. An entry of BoutonsChoix left empty marks a display with
    // a single choice and therefore no choice buttons; the test after the loop and
    // ChoisirAffichage rely on that.
    BoutonsAffichage.assign(size_t(n), nullptr);
    BoutonsChoix.assign(size_t(n), {});
    for (int32_t a = 0; a < n; ++a) {
        const uint8_t genre = source.GenreAffichage(a);
        int32_t x = 10;
        if (n > 1) {
            std::string libelle;
            if (source.NombreChoix(a) == 1)
                libelle = fpu::S("FrameChoixDestinatairePublipostageElevesSelection") + " (" +
                          std::to_string(source.NombreElements(a, 0)) + ")";
            else if (genre == GL::Classes || genre == GL::Groupes) {
                const bool parties = cadre::Nombre(genre == GL::Classes ? TablePartieDeClasse : TableRelationGroupeComposante) != 1;
                libelle = fpu::S(genre == GL::Classes
                                     ? (parties ? "FrameChoixDestinatairePublipostageClassesParties"
                                                : "FrameChoixDestinatairePublipostageClasses")
                                     : (parties ? "FrameChoixDestinatairePublipostageGroupesComposantes"
                                                : "FrameChoixDestinatairePublipostageGroupes"));
            }
            auto* b = new TQxSkinRadioButton(GroupBox);
            b->setObjectName(QStringLiteral("BtnAffichage%1").arg(a));
            // Choice buttons use their display's number as group, so the displays' own buttons
            // need a group outside that range; sharing one would make ticking a display untick a
            // choice.
            b->SetGroupeIndex(1000);
            b->SetCaption(QString::fromStdString(libelle));
            const int32_t l = mesure.horizontalAdvance(QString::fromStdString(libelle)) + 30;
            b->setGeometry(10, y, l, 18);
            // Ticked without notification because the choice buttons that OnClick would update do
            // not exist yet.
            b->CocherSansNotification(a == 0);
            b->OnClick = [this, a, b](QObject*) {
                if (b->Checked())
                    ChoisirAffichage(a);
            };
            BoutonsAffichage[size_t(a)] = b;
            x = 10 + l + 20;
            // With one choice the display's button says it all: the row ends here, and choosing it
            // later reports choice 0.
            if (source.NombreChoix(a) == 1) {
                largeur = std::max(largeur, x);
                y += 24;
                continue;
            }
        }
        // One button per choice offered, the first enabled one switched on.
        const bool masculin = genre == GL::Professeurs || genre == GL::Eleves || genre == GL::Groupes ||
                              genre == GL::Conseils;
        // Three slots whatever is offered, so that the index stays the choice's number; a choice
        // not offered leaves its slot null.
        BoutonsChoix[size_t(a)].assign(3, nullptr);
        bool allume = false;
        for (int32_t c = 0; c < 3; ++c) {
            // ChoixAffichage is a bit mask, bit c standing for choice c. A value of 6 (binary 110)
            // skips the selected ones and creates the buttons for the extracted ones and for all.
            if (!(source.ChoixAffichage(a) & (1u << c)))
                continue;
            const int32_t nombre = source.NombreElements(a, c);
            const std::string libelle = fpu::S(cles[c][masculin ? 0 : 1]) + " (" +
                                        std::to_string(nombre) + ")";
            auto* b = new TQxSkinRadioButton(GroupBox);
            b->setObjectName(QStringLiteral("BtnChoix%1_%2").arg(a).arg(c));
            b->SetGroupeIndex(a);
            b->SetCaption(QString::fromStdString(libelle));
            const int32_t l = mesure.horizontalAdvance(QString::fromStdString(libelle)) + 30;
            b->setGeometry(x, y, l, 18);
            // Only the first display is in force at opening, so the other displays' choices start
            // disabled until ChoisirAffichage enables them.
            b->setEnabled(nombre > 0 && (n == 1 || a == 0));
            b->OnClick = [this, a, c, b](QObject*) {
                if (b->Checked() && FSurChoix)
                    FSurChoix(a, c);
            };
            BoutonsChoix[size_t(a)][size_t(c)] = b;
            x += l + 5;
            // The first choice with someone in it is preferred. With counts 0, 12 and 340, the
            // first button is disabled, the second is ticked and, for display 0, (0, 1) is
            // reported. Other displays are ticked silently; their choice is reported when the
            // display is chosen.
            if (nombre > 0 && !allume) {
                allume = true;
                b->CocherSansNotification(true);
                // The first source's choice is the one in force, as its button shows.
                if (a == 0 && FSurChoix)
                    FSurChoix(a, c);
            }
        }
        largeur = std::max(largeur, x);
        y += 24;
    }
    // When the first display has no choice buttons, nothing in the loop has reported it, so its
    // only choice is reported here.
    if (n > 0 && BoutonsChoix[0].empty() && FSurChoix)
        FSurChoix(0, 0);
    GroupBox->setGeometry(0, 0, largeur + 10, y + 4);
    resize(GroupBox->width(), GroupBox->height());
}

void TFrameChoixDestinatairePublipostage::ChoisirAffichage(int32_t affichage)
{
    int32_t choix = 0;
    // Ticks of the displays left are not cleared, only disabled, so coming back to one finds its
    // earlier choice. For display 1 with its third button ticked, (1, 2) is reported; a display
    // without choice buttons reports choice 0.
    for (size_t a = 0; a < BoutonsChoix.size(); ++a)
        for (size_t c = 0; c < BoutonsChoix[a].size(); ++c)
            if (TQxSkinRadioButton* b = BoutonsChoix[a][c]) {
                b->setEnabled(int32_t(a) == affichage && FSource->NombreElements(int32_t(a), int32_t(c)) > 0);
                if (int32_t(a) == affichage && b->Checked())
                    choix = int32_t(c);
            }
    if (FSurChoix)
        FSurChoix(affichage, choix);
}

// ---- the recipients one by one ------------------------------------------------------------------

TFrameChoixDestinataireDirect::TFrameChoixDestinataireDirect(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameChoixDestinataireDirect"));
    FCoche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
    ListeDestinataire = ListeNommee(this, QStringLiteral("ListeDestinataire"));
    ListeDestinataire->Liste()->SetDefaultRowHeight(fpu::HauteurLigne);
    ListeDestinataire->SurAccederAuPremier = [](QObject*, TListCoord) { return true; };
    ListeDestinataire->SurAvancer = [](QObject*, TListCoord) { return true; };
    // A click ticks; it never selects.
    ListeDestinataire->SurRequeteSelection = [this](QObject*, TListCoord c) {
        CliquerLigne(c.Y - ListeDestinataire->Liste()->FixedRows() + 1);
        return false;
    };
    // One painter serves both columns. A row without a recipient is a kind's title: the name
    // column writes it and the tick column takes the same background, so the two read as one band.
    auto cellule = [this](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* p = l->Canvas();
        const int32_t n = ligne - l->FixedRows();
        if (!p || n < 0 || size_t(n) >= Lignes.size())
            return;
        const TLigne& r = Lignes[size_t(n)];
        if (!r.Destinataire) {
            if (colonne == 1)
                fpu::DessinerTitreGenre(l, rect, r.Genre);
            else
                p->fillRect(rect, TQxSkinListe::CouleurNiveauListe(l, 1, 2));
            return;
        }
        p->fillRect(rect, Qt::white);
        if (colonne == 0) {
            if (r.Coche)
                fpu::DessinerCoche(*p, rect, FCoche);
        } else {
            p->setPen(Qt::black);
            p->drawText(rect.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        QString::fromStdString(r.Destinataire->NomAffiche()));
        }
    };
    ListeDestinataire->AjouterColonne("Coche", 20, nullptr, nullptr, cellule, nullptr, std::string());
    ListeDestinataire->AjouterColonne("Nom", 150, nullptr, nullptr, cellule, nullptr, std::string());
}

TFrameChoixDestinataireDirect::~TFrameChoixDestinataireDirect() = default;

void TFrameChoixDestinataireDirect::Remplir(TInfosPublipostage& source)
{
    FSource = &source;
    Lignes.clear();
    std::set<uint8_t> genres;
    std::vector<std::pair<uint32_t, size_t>> ordre;
    for (int32_t i = 0; i < source.NombreDestinataires(); ++i) {
        TDestinatairePublipostage* d = source.Destinataire(i);
        genres.insert(d->Genre());
        TLigne l;
        l.Genre = d->Genre();
        // A copy, because the source's list is rebuilt before every preview or send while these
        // rows and their ticks stay. Appliquer finds the matching recipient again by kind and
        // number.
        l.Destinataire = d->Copier();
        l.Coche = true;
        Lignes.push_back(std::move(l));
    }
    // One title row for each kind met, recognised everywhere by its null Destinataire.
    for (uint8_t g : genres) {
        TLigne t;
        t.Genre = g;
        Lignes.push_back(std::move(t));
    }
    // By kind, the title first, then the recipient's rank in his table.
    std::stable_sort(Lignes.begin(), Lignes.end(), [](const TLigne& a, const TLigne& b) {
        if (a.Genre != b.Genre)
            return a.Genre < b.Genre;
        if (!a.Destinataire || !b.Destinataire)
            return !a.Destinataire && b.Destinataire;
        return a.Destinataire->Rang() < b.Destinataire->Rang();
    });
    ListeDestinataire->InitialiserLignes(int32_t(Lignes.size()), 0, 0);
    // Titles count as rows. Three rows give the minimum of 4 × 20 + 24 = 104 pixels; twelve give
    // 15 × 20 + 24 = 324, and longer lists keep that height.
    const int32_t h = fpu::HauteurPourLignes(int32_t(Lignes.size()));
    ListeDestinataire->setGeometry(0, 0, 20 + 150 + TQxSkinListe::LargeurAscenseur() + 6, h);
    resize(ListeDestinataire->width(), h);
}

void TFrameChoixDestinataireDirect::CliquerLigne(int32_t ligne)
{
    // Lines count from 1; clicks outside the rows or on a kind's title change nothing.
    if (ligne < 1 || size_t(ligne) > Lignes.size() || !Lignes[size_t(ligne - 1)].Destinataire)
        return;
    Lignes[size_t(ligne - 1)].Coche = !Lignes[size_t(ligne - 1)].Coche;
    ListeDestinataire->Liste()->update();
}

// Takes the unticked recipients out of the source and returns how many remain. It only removes, so
// it must follow a fresh ConstruireDestinataires of the source: otherwise a recipient unticked for
// one preview and ticked again would still be absent.
int32_t TFrameChoixDestinataireDirect::Appliquer()
{
    if (!FSource)
        return 0;
    for (const TLigne& l : Lignes)
        if (l.Destinataire && !l.Coche)
            if (TDestinatairePublipostage* d = FSource->ChercherDestinataire(l.Genre, l.Destinataire->Numero))
                FSource->RetirerDestinataire(d);
    return FSource->NombreDestinataires();
}

// ---- the dialog -----------------------------------------------------------------------------------

TFichePublipostage::TFichePublipostage(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    using namespace fpu;
    setObjectName(QStringLiteral("FichePublipostage"));
    SetCaption(T("FicPublipostageTitre"));
    FCoche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
    QWidget* zone = ZoneClient();
    LabelImprimante = PlacerControle<QLabel>(zone, "LabelImprimante", QRect(10, 10, 80, 18));
    LabelImprimante->setText(T("FicPublipostageImprimante"));
    LabelNomImprimante = PlacerControle<QLabel>(zone, "LabelNomImprimante", QRect(95, 10, 200, 18));
    BtnConfigurer = Bouton(zone, "BtnConfigurer", "FicPublipostageConfigurer", QRect(300, 6, 100, 25));
    LabelNCopie = PlacerControle<QLabel>(zone, "LabelNCopie", QRect(10, 38, 120, 18));
    LabelNCopie->setText(T("FicPublipostageNCopies"));
    ComboBoxNCopie = PlacerControle<TQxbsSkinComboBox>(zone, "ComboBoxNCopie", QRect(135, 36, 50, 21));
    // Entries run from 1 to 10 in order, which lets NombreCopies work from the index alone.
    for (int i = 1; i <= 10; ++i)
        ComboBoxNCopie->addItem(QString::number(i));
    ComboBoxNCopie->setCurrentIndex(0);
    PanelContainer = PanneauDeControles(zone, "PanelContainer", QRect(10, 64, 400, 0));
    PanelDestinataires = PanneauDeControles(zone, "PanelDestinataires", QRect(10, 64, 0, 100));
    // Stays hidden unless Initialiser finds several recipients to tick one by one.
    PanelDestinataires->hide();
    ListeModeleCourrier = ListeNommee(zone, QStringLiteral("ListeModeleCourrier"));
    ListeModeleCourrier->Liste()->SetDefaultRowHeight(HauteurLigne);
    LabelAucun = PlacerControle<QLabel>(zone, "LabelAucun", QRect(10, 64, 400, 60));
    LabelAucun->setWordWrap(true);
    // The four buttons get only their size here; Disposer places them once the list's height is
    // known.
    BtnImprimerMailer = Bouton(zone, "BtnImprimerMailer", "FicPublipostageImprimerMailer", QRect(0, 0, 130, 25));
    BtnImprimer = Bouton(zone, "BtnImprimer", "FicPublipostageImprimer", QRect(0, 0, 100, 25));
    BtnApercu = Bouton(zone, "BtnApercu", "FicPublipostageApercu", QRect(0, 0, 100, 25));
    BtnFermer = Bouton(zone, "BtnFermer", "FicPublipostageFermer", QRect(0, 0, 100, 25));
    DonnerRoleDialogue(*BtnFermer, TBoutonDialogue::Fermer);

    ListeModeleCourrier->SurAccederAuPremier = [](QObject*, TListCoord) { return true; };
    ListeModeleCourrier->SurAvancer = [](QObject*, TListCoord) { return true; };
    // The two modes part here. With one template for everyone the click selects the row; with one
    // per kind it toggles the row's tick through CliquerModele and the selection is refused. Title
    // rows accept neither.
    ListeModeleCourrier->SurRequeteSelection = [this](QObject*, TListCoord c) {
        const int32_t n = c.Y - ListeModeleCourrier->Liste()->FixedRows();
        if (n < 0 || size_t(n) >= Modeles.size() || Modeles[size_t(n)].Titre)
            return false;
        if (FSource && FSource->MultiLettresTypes) {
            CliquerModele(n + 1);
            return false;
        }
        return true;
    };
    ListeModeleCourrier->SurSelection = [this](QObject*) { MettreAJourBoutons(); };
    auto titre = [](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
        DessinerTitreGras(l, r, T("FicPublipostageTitreLettreType"));
    };
    auto cellule = [this](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* p = l->Canvas();
        const int32_t n = ligne - l->FixedRows();
        if (!p || n < 0 || size_t(n) >= Modeles.size())
            return;
        const TLigneModele& m = Modeles[size_t(n)];
        if (m.Titre) {
            DessinerTitreGenre(l, rect, m.Genre);
            return;
        }
        QRect texte = rect.adjusted(10, 0, 0, 0);
        if (FSource && FSource->MultiLettresTypes) {
            // Disposer widens the list by this same FCoche.width() + 10 in this mode; the two must
            // change together or the names lose room.
            const QRect coche(rect.left(), rect.top(), FCoche.width() + 10, rect.height());
            if (m.Coche)
                DessinerCoche(*p, coche, FCoche);
            texte.setLeft(coche.right() + 10);
        }
        p->drawText(texte, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(LibelleDeLettreType(m.LettreType)));
    };
    ListeModeleCourrier->AjouterColonne("LibelleLettreType", 200, titre, nullptr, cellule, nullptr, std::string());

    BtnConfigurer->OnClick = [this](QObject*) {
        TVokPrinterSetup().Execute();
        // The name is read again whatever the setup dialog returned. A negative index or an empty
        // printer list shows no name instead of reading outside the list.
        LabelNomImprimante->setText(QString::fromStdString(Printer().PrinterIndex() >= 0 && !Printer().Printers().empty()
                                                               ? Printer().Printers()[size_t(Printer().PrinterIndex())]
                                                               : std::string()));
    };
    BtnApercu->OnClick = [this](QObject*) { BtnApercuClick(); };
    BtnImprimer->OnClick = [this](QObject*) {
        // The dialog closes only when something went out; after a failure or an empty list it
        // stays open with the choices intact.
        if (Imprimer())
            done(ResultatMessage::OK);
    };
    BtnImprimerMailer->OnClick = [this](QObject*) {
        // Built before the counts below, which concern the current recipients. ImprimerEtMailer
        // does not build them again, so this call is also what it works on.
        if (ConstruireDestinataires() == 0)
            return;
        if (FSource->NombreDestinatairesAvecEMail() == 0) {
            AfficherMessage(true, S("FicPublipostageAucunDestinataireAvecMail"), S("FicPublipostageTitre"), true, 0,
                            BoutonsMessage::OK, 3);
            return;
        }
        TFicheDialoguePublipostage dialogue(this);
        const std::vector<uint8_t> genres = FSource->GenresDestinataires();
        const int32_t sans = FSource->NombreDestinataires() - FSource->NombreDestinatairesAvecEMail();
        // The dialog receives the kind when there is just one, else 0, and is told whether some
        // recipients have no e-mail and whether kinds are mixed.
        PreparerDialoguePublipostage(dialogue, genres.size() == 1 ? genres.front() : 0, sans > 0, genres.size() > 1);
        if (dialogue.AfficherModal() != ResultatMessage::OK)
            return;
        // With 1, recipients with an e-mail get only the mail and the others are still printed;
        // with 0, everyone is printed and those with an e-mail are mailed too.
        if (ImprimerEtMailer(EnvoiParEmailSeulement(dialogue) ? 1 : 0))
            done(ResultatMessage::OK);
    };
    // The printer as the user set it, in portrait.
    TVokPrinter& imprimante = Printer();
    if (imprimante.PrinterIndex() >= 0 && size_t(imprimante.PrinterIndex()) < imprimante.Printers().size())
        LabelNomImprimante->setText(QString::fromStdString(imprimante.Printers()[size_t(imprimante.PrinterIndex())]));
    SetClientWidth(420);
    SetClientHeight(300);
}

TFichePublipostage::~TFichePublipostage() = default;

void TFichePublipostage::Initialiser(TInfosPublipostage& source)
{
    FSource = &source;
    // These stand as they are when no choice frame is created, so the recipients are then built
    // from display 0, choice 0.
    AffichageChoisi = ChoixChoisi = 0;
    if (source.NombreAffichages() > 1 || (source.NombreAffichages() == 1 && source.NombreChoix(0) > 1)) {
        // The frame is stored before its own Initialiser runs, because that call already reports a
        // choice and the callback leads to MettreAJourBoutons, which tests FrameChoix.
        FrameChoix = new TFrameChoixDestinatairePublipostage(PanelContainer, [this](int32_t a, int32_t c) {
            AffichageChoisi = a;
            ChoixChoisi = c;
            MettreAJourBoutons();
        });
        FrameChoix->Initialiser(source);
    } else if (source.ChoixDirect && source.ConstruireDestinataires(0, 0) > 1) {
        PanelDestinataires->show();
        FrameDirect = new TFrameChoixDestinataireDirect(PanelDestinataires);
        FrameDirect->Remplir(source);
    }
    // The templates must be loaded before Disposer, which takes the list's height from their
    // number.
    RemplirModeles();
    AideIdentifiant = source.MultiLettresTypes ? "MFichePublipostageMultiDestinataire" : "MFichePublipostageMonoDestinataire";
    Disposer();
}

void TFichePublipostage::RemplirModeles()
{
    VerifierFichiersLettresType();
    Modeles.clear();
    void* h = cadre::Handle(TableLettreType);
    std::set<uint8_t> titres;
    uint32_t preselection = 0;
    uint8_t genrePreselection = 0;
    {
        // The walk moves the table's current record, so the guard's block ends as soon as the walk
        // does.
        XiPositionGuard garde(h);
        uint32_t position = 0;
        for (bool ok = XiPremier(h, IndexLettreTypeAffichage); ok; ok = XiSuivant(h, IndexLettreTypeAffichage)) {
            // Counted before the filter, so it is the template's rank among all records of the
            // display index; the sort below uses it to keep that order within a kind.
            ++position;
            const TLettreType t = *LettreTypeCourante();
            if (!FSource->CategorieAutorisee(t.GenreDestinataire, t.Categorie) || !t.FichierPresent)
                continue;
            // insert reports true only the first time a kind is met, so a kind gets one title, and
            // a kind without a usable template gets none.
            if (titres.insert(t.GenreDestinataire).second) {
                TLigneModele titre;
                titre.LettreType = ~uint32_t(t.GenreDestinataire);
                titre.Genre = t.GenreDestinataire;
                titre.Titre = true;
                Modeles.push_back(titre);
            }
            TLigneModele m;
            m.LettreType = XiNumeroCourant(h);
            m.Position = position;
            m.Genre = t.GenreDestinataire;
            m.Categorie = t.Categorie;
            m.Defaut = t.EstDefaut != 0;
            // At most one tick per kind: if two templates of a kind are marked default, the first
            // in display order gets it.
            m.Coche = m.Defaut && std::none_of(Modeles.begin(), Modeles.end(), [&](const TLigneModele& autre) {
                          return !autre.Titre && autre.Genre == m.Genre && autre.Coche;
                      });
            // The first default wins, except that a Responsable default replaces an Eleve one.
            // With an Eleve default 12 then a Responsable default 7, 7 is preselected; in the
            // reverse order 7 is simply kept. Zero means none found yet.
            if (m.Defaut && (preselection == 0 || (m.Genre == GenreDestinataire::Responsable &&
                                                   genrePreselection == GenreDestinataire::Eleve))) {
                preselection = m.LettreType;
                genrePreselection = m.Genre;
            }
            Modeles.push_back(m);
        }
    }
    // Groups each kind under its title even when the index mixes the kinds: the title goes first,
    // then the templates by Position.
    std::stable_sort(Modeles.begin(), Modeles.end(), [](const TLigneModele& a, const TLigneModele& b) {
        if (a.Genre != b.Genre)
            return a.Genre < b.Genre;
        if (a.Titre != b.Titre)
            return a.Titre;
        return a.Position < b.Position;
    });
    const bool aucun = Modeles.empty();
    LabelAucun->setVisible(aucun);
    ListeModeleCourrier->setVisible(!aucun);
    if (aucun) {
        // A set, so a category allowed for several kinds is named once. The names are listed only
        // from two categories up; below that the plain message is used.
        std::set<uint8_t> categories;
        for (uint8_t g : FSource->GenresAutorises())
            for (uint8_t c : FSource->CategoriesAutorisees(g))
                categories.insert(c);
        std::string noms;
        for (uint8_t c : categories)
            noms += (noms.empty() ? "" : ", ") + NomCategorieLettreType(c);
        LabelAucun->setText(QString::fromStdString(
            categories.size() < 2 ? fpu::S("FicPublipostageAucuneLettreType")
                                  : fpu::Remplacer(fpu::S("FicPublipostageAucuneLettreTypeMCat"), noms)));
    }
    // Title rows are left out: two kinds with three templates in all show 3, although the list has
    // five rows.
    ListeModeleCourrier->LibelleExtraction().SetCaption(QString::number(std::count_if(
        Modeles.begin(), Modeles.end(), [](const TLigneModele& m) { return !m.Titre; })));
    ListeModeleCourrier->InitialiserLignes(int32_t(Modeles.size()), 0, 0);
    // Only the single-template mode selects a row; the other mode already carries its defaults as
    // ticks. List lines count from 1, hence i + 1.
    if (!FSource->MultiLettresTypes && preselection != 0)
        for (size_t i = 0; i < Modeles.size(); ++i)
            if (!Modeles[i].Titre && Modeles[i].LettreType == preselection)
                ListeModeleCourrier->SelectionnerLigne(uint32_t(i + 1));
    MettreAJourBoutons();
}

// The pointer leads into Modeles and is valid only until RemplirModeles refills it. No selection,
// a title or a line out of range gives null.
const TFichePublipostage::TLigneModele* TFichePublipostage::ModeleSelectionne() const
{
    if (ListeModeleCourrier->NombreLignesSelectionnees() == 0)
        return nullptr;
    const uint32_t l = ListeModeleCourrier->LigneSelectionnee(1);
    return l >= 1 && l <= Modeles.size() && !Modeles[l - 1].Titre ? &Modeles[l - 1] : nullptr;
}

void TFichePublipostage::CliquerModele(int32_t ligne)
{
    if (!FSource || !FSource->MultiLettresTypes || ligne < 1 || size_t(ligne) > Modeles.size() ||
        Modeles[size_t(ligne - 1)].Titre)
        return;
    TLigneModele& m = Modeles[size_t(ligne - 1)];
    // Read before the loop clears the kind. With A ticked, a click on B moves the tick to B; a
    // second click on B leaves the kind with none. Other kinds keep theirs.
    const bool coche = !m.Coche;
    for (TLigneModele& autre : Modeles)
        if (autre.Genre == m.Genre)
            autre.Coche = false;
    m.Coche = coche;
    ListeModeleCourrier->Liste()->update();
    MettreAJourBoutons();
}

void TFichePublipostage::MettreAJourBoutons()
{
    bool modele = false;
    // One ticked template of any kind is enough in this mode; the single mode needs a selected
    // row.
    if (FSource && FSource->MultiLettresTypes)
        modele = std::any_of(Modeles.begin(), Modeles.end(), [](const TLigneModele& m) { return !m.Titre && m.Coche; });
    else
        modele = ModeleSelectionne() != nullptr;
    // Without an element in the choice in force there is no one to write to.
    const bool elements = FSource && (FrameChoix == nullptr || FSource->NombreElements(AffichageChoisi, ChoixChoisi) > 0);
    for (TQxbsSkinButton* b : {BtnApercu, BtnImprimer, BtnImprimerMailer})
        b->setEnabled(modele && elements);
}

// Index 2 gives 3 copies; no current entry (index -1) still gives 1.
int32_t TFichePublipostage::NombreCopies() const { return std::max(1, ComboBoxNCopie->currentIndex() + 1); }

int32_t TFichePublipostage::ConstruireDestinataires()
{
    if (!FSource)
        return 0;
    // Cleared first, since only the kinds ticked now are set below: a template unticked since the
    // last preview would otherwise remain in force.
    FSource->ReinitialiserLettresTypes();
    const auto fixer = [this](const TLigneModele& m) {
        FSource->FixerLettreType(m.Genre, m.LettreType);
        FSource->FixerCategorie(m.Genre, m.Categorie);
    };
    if (FSource->MultiLettresTypes) {
        for (const TLigneModele& m : Modeles)
            if (!m.Titre && m.Coche)
                fixer(m);
    } else if (const TLigneModele* m = ModeleSelectionne())
        fixer(*m);
    // The templates are set before the recipients are built from the choice in force, and the
    // unticked ones are removed last, because the rebuild would bring them back.
    int32_t n = FSource->ConstruireDestinataires(AffichageChoisi, ChoixChoisi);
    if (FrameDirect)
        n = FrameDirect->Appliquer();
    // The user is told here, so callers just stop on 0 without a message of their own.
    if (n == 0)
        AfficherMessage(true, fpu::S("FicPublipostageAucunDestinataire"), fpu::S("FicPublipostageTitre"), true, 0,
                        BoutonsMessage::OK, 3);
    return n;
}

void TFichePublipostage::BtnApercuClick()
{
    // Rebuilt at each preview, so the window shows the templates and ticks as they are now.
    if (ConstruireDestinataires() == 0)
        return;
    TFicheApercuCourrier apercu(this);
    apercu.Initialiser(*FSource);
    apercu.AfficherModal();
}

// Sending is not attempted when no recipient is left. Choice 0 without a mailer prints every
// letter.
bool TFichePublipostage::Imprimer() { return ConstruireDestinataires() > 0 && Envoyer(0, nullptr); }

// Expects the recipients already built by the caller. The mailer lives only for this call, so
// Envoyer must send its mails before returning.
bool TFichePublipostage::ImprimerEtMailer(int32_t choix)
{
    TEnvoiCourriersHtml envoi(ProduitCourriels(), XMailerCourriels());
    return Envoyer(choix, &envoi);
}

bool TFichePublipostage::Envoyer(int32_t choix, TEnvoiCourriersHtml* envoi)
{
    // Tells whether anything left, on paper or by mail, and decides whether the dialog closes. One
    // successful recipient is enough, even if others failed.
    bool fait = false;
    std::string erreur;
    // The recipients whose records could not be read get no letter: the user is told who.
    std::vector<std::string> ignores;
    try {
        // One letter object serves every recipient, each merge replacing the previous content;
        // whatever is needed from a letter must be taken before the next turn.
        TWinCourrier modele(nullptr, true);
        TImpressionCourriers impression(fpu::S("FicPublipostageTitre"));
        ExecuterSousPatienceSkin(fpu::S("FicPublipostageEnCours"), [&] {
            // There may be no progress window, so each use below tests the pointer.
            IPatience* patience = PatienceSkinCourante();
            if (patience)
                patience->FixerValeurMax(uint32_t(FSource->NombreDestinataires()));
            for (int32_t i = 0; i < FSource->NombreDestinataires(); ++i) {
                TDestinatairePublipostage& d = *FSource->Destinataire(i);
                const bool mail = envoi != nullptr && d.AEMail();
                // A result of 0 leaves this recipient out of printing, archiving and mailing
                // alike, and the run goes on with the next one.
                if (modele.FusionnerPourDestinataire(d, true) == 0)
                    ignores.push_back(d.NomAffiche());
                else {
                    // Archived and recorded only after the print call succeeded. With choix 1 a
                    // recipient who has an e-mail skips this step.
                    if ((choix == 0 || !mail) && impression.Imprimer(modele, NombreCopies())) {
                        fpu::ArchiverEtEnregistrer(modele, d, erreur);
                        fait = true;
                    }
                    if (mail) {
                        TCourrierHtml* courrier = envoi->NouveauCourrier();
                        courrier->Adresses[0].push_back(FormerAdresse("", d.NomAffiche(), d.EMail()));
                        courrier->Objet = "Email VOK";
                        // The HTML is taken now, while the letter still holds this recipient's
                        // merge; the sending itself waits for the end of the loop.
                        courrier->DefinirHtml(modele.ExporterHTML());
                    }
                }
                // Tested after the recipient is finished, so a stop never leaves one half handled,
                // printed but without his mail.
                if (patience && patience->Interrompu())
                    break;
                if (patience)
                    patience->Avancer(1);
            }
        }, true, true);
        // The mails already made leave even after a stop.
        if (envoi != nullptr && envoi->NombreCourriers() > 0) {
            envoi->EnvoyerTout();
            fait = true;
        }
    } catch (const Exception& e) {
        AfficherMessage(true, e.Message, fpu::S("FicPublipostageTitre"), true, 0, BoutonsMessage::OK, 2);
    }
    fpu::SignalerArchives(erreur);
    if (!ignores.empty()) {
        std::string noms;
        for (const std::string& n : ignores)
            noms += (noms.empty() ? "" : ", ") + n;
        AfficherMessage(true, fpu::Remplacer(fpu::S("FicPublipostageDestinatairesIgnores"), noms), fpu::S("FicPublipostageTitre"),
                        true, 0, BoutonsMessage::OK, 2);
    }
    return fait;
}

// Computes the whole geometry from the current contents, so it can be run again at will. From the
// top come the choice frame if any, then the templates with the recipients' list at their right,
// then the buttons; the window's size follows last.
void TFichePublipostage::Disposer()
{
    const int32_t marge = 10;
    int32_t y = 64;
    const int32_t hauteurChoix = FrameChoix ? FrameChoix->height() : 0;
    PanelContainer->setGeometry(marge, y, std::max(400, FrameChoix ? FrameChoix->width() : 0), hauteurChoix);
    if (FrameChoix)
        y += hauteurChoix + 6;
    // The templates' list is stretched to the recipients' height so that both end on the same
    // line, unless it is already the taller.
    int32_t hauteurListe = fpu::HauteurPourLignes(int32_t(Modeles.size()));
    if (FrameDirect)
        hauteurListe = std::max(hauteurListe, FrameDirect->height());
    const int32_t largeurListe = 200 + TQxSkinListe::LargeurAscenseur() + 6 + (FSource && FSource->MultiLettresTypes ? FCoche.width() + 10 : 0);
    ListeModeleCourrier->setGeometry(marge, y, largeurListe, hauteurListe);
    LabelAucun->setGeometry(marge, y, std::max(400, largeurListe), 60);
    int32_t largeur = std::max(PanelContainer->width(), largeurListe) + 2 * marge;
    // Side by side, the two lists and three margins give the width; the choice panel does not
    // count, as Initialiser never creates both frames.
    if (FrameDirect) {
        PanelDestinataires->setGeometry(marge + largeurListe + marge, y, FrameDirect->width(), FrameDirect->height());
        largeur = largeurListe + FrameDirect->width() + 3 * marge;
    }
    // The list's height counts even when the list is hidden: with no template it is 104, which
    // also clears the 60 pixels of LabelAucun.
    y += std::max(hauteurListe, LabelAucun->isVisible() ? 60 : 0) + 10;
    // The buttons right to left from BtnImprimerMailer, edge to edge.
    int32_t x = largeur - marge;
    for (TQxbsSkinButton* b : {BtnImprimerMailer, BtnImprimer, BtnApercu, BtnFermer}) {
        x -= b->width();
        b->move(x, y);
    }
    SetClientWidth(largeur);
    // 25 is the height given to the buttons in the constructor.
    SetClientHeight(y + 25 + marge);
}

void TFichePublipostage::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // Laid out again when the program shows the window, as LabelAucun's isVisible is false until
    // then. Spontaneous events, such as a restore by the window system, change nothing in the
    // contents.
    if (!e->spontaneous())
        Disposer();
}

// Blocks until the dialog closes, and returns true only when it was closed by a print or mail run
// that sent something.
bool OuvrirFichePublipostage(TInfosPublipostage& source)
{
    TFichePublipostage fiche;
    fiche.Initialiser(source);
    return fiche.AfficherModal() == ResultatMessage::OK;
}

void InscrireFicPublipostage()
{
    VOK_UNITE_INSCRITE();
    // Callers reach the dialog through this registered function, so it must run before the first
    // request to open it.
    InscrireFenetrePublipostage(0, OuvrirFichePublipostage);
}
