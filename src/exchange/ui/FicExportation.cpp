/*
 * Asks where an export should go and, depending on its kind, for which period and date, then puts
 * the answers into the caller's TExportation. ChoisirDestinationExportation is the entry point,
 * installed as a hook: it uses a bare file or folder picker when there is nothing else to ask, and
 * the full form otherwise. The form's constructor does all the preparation in order: build the
 * controls, decide which panels apply, fill them, then measure and stack them. A chosen period is
 * written to the export at once, while path and date are copied after the form is accepted.
 */
#include "exchange/ui/FicExportation.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/dialogs/VclDlgs.h"
#include "controls/gfx/TexteTraduit.h"
#include "exchange/produits/Exportation.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/gepdedbf.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Registre.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/EtatsCours.h"
#include "model/records/Calendriers.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLabel>

#include <cmath>
#include <filesystem>

namespace fic_exportation {

constexpr int32_t Largeur = 560;
constexpr int32_t Marge = 10;
const char CrLf[] = "\n";

QString Texte(const std::string& t)
{
    return QString::fromStdString(t).replace(QStringLiteral("\\crlf\\"), QStringLiteral("\n"));
}

QLabel* Libelle(QWidget* parent, bool gras = false)
{
    auto* l = new QLabel(parent);
    l->setWordWrap(true);
    if (gras) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

int32_t HauteurLibelle(const QLabel* l, int32_t largeur)
{
    // Hidden or empty labels count as zero height, so their space closes up. isHidden() reads the
    // label's own flag, which works even before the window is on screen.
    return l->isHidden() || l->text().isEmpty() ? 0 : l->heightForWidth(largeur);
}

std::string AvecSeparateur(std::string dossier)
{
    // An empty folder stays empty instead of turning into "/", the root; "a/b" becomes "a/b/", and
    // "a/b/" is left alone.
    if (!dossier.empty() && dossier.back() != '/')
        dossier += '/';
    return dossier;
}

bool ChoisirDossier(QWidget* parent, const std::string& titre, std::string& dossier)
{
    // `dossier` is both the starting folder and the result; it is unchanged when the user gives
    // up.
    QString d = QString::fromStdString(dossier);
    if (!ChoisirRepertoire(parent, QString::fromStdString(titre), d, TexteTraduit("WinConstValider")))
        return false;
    dossier = AvecSeparateur(d.toStdString());
    return true;
}

bool ChoisirFichier(QWidget* parent, const std::string& titre, const char* filtre, const char* extension,
                    std::string& fichier)
{
    QString f = QString::fromStdString(fichier);
    if (!EnregistrerFichier(parent, QString::fromStdString(titre), TexteTraduit(filtre), f))
        return false;
    std::filesystem::path p(f.toStdString());
    // The extension is added only when the name has none: "notes" becomes "notes.TXT", while
    // "notes.csv" is kept as typed.
    if (!p.has_extension())
        p.replace_extension(extension);
    fichier = p.string();
    return true;
}

} // namespace fic_exportation

TFicheExportation::TFicheExportation(TExportation& exportation, QWidget* owner)
    : TQxSkinFormArrondie(owner), FExportation(exportation)
{
    using namespace fic_exportation;
    SetCaption(QString::fromStdString(exportation.TitreExportation()));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();

    PanelPeriode = new QWidget(zone);
    auto* labelPeriode = Libelle(PanelPeriode);
    labelPeriode->setText(TexteTraduit("FicExportationLabelChoixPeriode"));
    labelPeriode->setGeometry(Marge, 4, 200, 20);
    ComboBoxPeriode = new TQxbsSkinComboBox(PanelPeriode);
    ComboBoxPeriode->setObjectName(QStringLiteral("ComboBoxPeriode"));
    ComboBoxPeriode->setGeometry(210, 2, Largeur - 210 - Marge, 22);
    PanelPeriode->resize(Largeur, 30);

    PanelTitre1 = new QWidget(zone);
    LabelTitre1 = Libelle(PanelTitre1, true);
    PanelTitre2 = new QWidget(zone);
    LabelTitre2 = Libelle(PanelTitre2, true);
    LabelMessage1 = Libelle(PanelTitre2);
    EditDate = new TQxbsSkinDateEdit(PanelTitre2);
    EditDate->setObjectName(QStringLiteral("EditDate"));
    PanelTexte = new QWidget(zone);
    LabelTitre = Libelle(PanelTexte, true);
    LabelMessage = Libelle(PanelTexte);
    for (QLabel*& image : Images) {
        image = new QLabel(PanelTexte);
        image->hide();
    }

    PanelCommun = new QWidget(zone);
    auto* labelDans = Libelle(PanelCommun);
    labelDans->setText(TexteTraduit("FicExportationLabelExporterDans"));
    labelDans->setGeometry(Marge, 4, Largeur - 2 * Marge, 20);
    EditChemin = new TQxbsSkinEdit(PanelCommun);
    EditChemin->setObjectName(QStringLiteral("EditChemin"));
    EditChemin->setGeometry(Marge, 26, Largeur - 2 * Marge, 22);
    BtnParcourir = new TQxbsSkinButton(PanelCommun);
    BtnParcourir->SetCaption(TexteTraduit("FicExportationParcourir"));
    BtnParcourir->setGeometry(Marge, 58, 110, 25);
    BtnAnnuler = new TQxbsSkinButton(PanelCommun);
    BtnAnnuler->SetCaption(TexteTraduit("FicExportationAnnuler"));
    BtnAnnuler->setGeometry(Largeur - Marge - 230, 58, 110, 25);
    BtnExporter = new TQxbsSkinButton(PanelCommun);
    BtnExporter->SetCaption(TexteTraduit("FicExportationExporter"));
    BtnExporter->setGeometry(Largeur - Marge - 110, 58, 110, 25);
    PanelCommun->resize(Largeur, 90);

    BtnParcourir->OnClick = [this](QObject*) { BtnParcourirClick(); };
    // The results 1 and 2 are private to this unit: ChoisirDestinationExportation accepts 1 and
    // takes anything else as a cancellation.
    BtnAnnuler->OnClick = [this](QObject*) { done(2); };
    BtnExporter->OnClick = [this](QObject*) { BtnExporterClick(); };
    connect(ComboBoxPeriode, &QComboBox::currentIndexChanged, this, [this] { ComboBoxPeriodeChange(); });

    // What showing the window does, once.
    const TypeInfosBase& infos = InfosBase();
    // The school year's limits are set before the date, so the date is placed in a field that
    // already has its range.
    EditDate->SetMinDate(infos.DateDebutAnnee);
    EditDate->SetMaxDate(infos.DateFinAnnee);
    EditDate->FixerDateSansEvenement(exportation.DateExportation);
    EditChemin->setText(QString::fromStdString(exportation.CheminParDefaut()));
    const uint8_t genre = exportation.Genre;
    // Two kinds always have the period list here, since ChoisirDestinationExportation opens this
    // form for them only when there are several periods. The third tests that flag itself because
    // it gets the form either way.
    FAvecPeriode = genre == GenreExportation::VS589 || genre == GenreExportation::Charlemagne ||
                   (genre == GenreExportation::PROSEC && exportation.PlusieursPeriodes);
    FAvecExplications = genre == GenreExportation::GEP || genre == GenreExportation::Solvane ||
                        genre == GenreExportation::PROSEC;
    PanelPeriode->setVisible(FAvecPeriode);
    PreparerExplications();
    if (FAvecPeriode) {
        RemplirPeriodes();
        // Called by hand because RemplirPeriodes blocks the list's signals; without it the export
        // button would stay enabled with no period chosen.
        ComboBoxPeriodeChange();
    }
    // Comes last, since it measures the final texts and skips the panels hidden above.
    Disposer();
}

void TFicheExportation::RemplirPeriodes()
{
    // Clearing and adding items change the current index. Without the blocker, the handler could
    // run while FPeriodes is only partly filled and overwrite the period and weeks that the search
    // below compares against.
    const QSignalBlocker bloque(ComboBoxPeriode);
    ComboBoxPeriode->clear();
    FPeriodes.clear();
    // Row 0 is an invitation with no period behind it, so row n of the list matches FPeriodes[n -
    // 1]. Both must be filled in step.
    ComboBoxPeriode->addItem(TexteTraduit("FicExportationChoississezPeriode"));
    int32_t choisie = -1;
    // An export over all the weeks preselects nothing, and the user must pick a period explicitly.
    const bool anneeComplete = FExportation.Semaines == TypeDomaineHebdomadaire::Toutes();
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        // Ranks start at 1. A rank beyond the number of calendars gives 0 without calling
        // CalendrierDuRang, and is skipped.
        const uint32_t calendrier = NombreCalendriers() >= rang ? CalendrierDuRang(rang) : 0;
        if (calendrier == 0)
            continue;
        // Starts zeroed, and each pass that lists periods frees its own list; an early exit added
        // inside the loop would have to free it too.
        TListeCardinaux liste{};
        ListerPeriodesCalendrier(calendrier, false, liste);
        for (uint32_t i = 0; i < liste.Nombre; ++i) {
            const uint32_t p = liste.Elements[i];
            ComboBoxPeriode->addItem(QString::fromStdString(LibellePeriode(p)));
            FPeriodes.push_back(p);
            // The period and its weeks must both match, and the first match wins. The size is
            // taken after the push, so it is already the row number: a match on the third period
            // gives 3, with row 0 being the invitation.
            if (!anneeComplete && choisie < 0 && p == FExportation.Periode &&
                DomaineSemainesPeriode(p) == FExportation.Semaines)
                choisie = int32_t(FPeriodes.size());
        }
        LibererListeCardinaux(liste);
    }
    ComboBoxPeriode->setCurrentIndex(choisie < 0 ? 0 : choisie);
}

void TFicheExportation::ComboBoxPeriodeChange()
{
    const int32_t ligne = ComboBoxPeriode->currentIndex();
    // Covers the invitation (0), an empty selection (-1) and a row with no matching period. The
    // export keeps its previous period, but the button is disabled so it can't be confirmed that
    // way.
    if (ligne <= 0 || size_t(ligne) > FPeriodes.size()) {
        BtnExporter->setEnabled(false);
        return;
    }
    // The weeks are always derived from the period just stored, so the two fields stay consistent.
    FExportation.Periode = FPeriodes[size_t(ligne - 1)];
    FExportation.Semaines = DomaineSemainesPeriode(FExportation.Periode);
    BtnExporter->setEnabled(true);
}

void TFicheExportation::PreparerExplications()
{
    using namespace fic_exportation;
    const uint8_t genre = FExportation.Genre;
    // Both title panels start hidden, and only the branch with the three counts shows them again
    // at its end.
    PanelTitre1->hide();
    PanelTitre2->hide();
    PanelTexte->setVisible(FAvecExplications);
    if (!FAvecExplications)
        return;
    const int32_t etablissement = FExportation.Etablissement;
    // The lookup precedes the texts because the calls below take no establishment argument: they
    // read the current one. Without a positive number, the default establishment is used.
    const bool trouve = etablissement > 0 ? ChercherEtablissement(uint32_t(etablissement))
                                          : ChercherEtablissement(EtablissementParDefaut());
    if (genre == GenreExportation::GEP || genre == GenreExportation::PROSEC) {
        if (!trouve)
            return;
        LabelTitre->setText(Texte(TraduireCleFormat("FicExportationTextTitreGEP", {NomEtablissementCourant()})));
        const auto* e = cadre::Article<TEtablissement>(TableEtablissement);
        const double date = e != nullptr ? e->DateFichiersGEP : 0;
        const std::string logiciel = NomLogicielGestion(0);
        // Rounding down compares days and ignores the time: 45000.25 and 45000.75 are the same
        // day. When the files date from the default export day, the message is hidden and takes no
        // height; a missing record counts as date 0 and shows the message.
        if (e != nullptr && std::floor(date) == std::floor(DateExportationParDefaut())) {
            LabelMessage->hide();
        } else {
            LabelMessage->setText(Texte(std::string(CrLf) +
                                        TraduireCleFormat("FicExportationTextMessageGEP",
                                                          {CrLf, FormatDateTime("dd mmmm yyyy", date), CrLf, logiciel,
                                                           logiciel, logiciel}) +
                                        CrLf));
        }
        return;
    }
    // The school-life product: the three counts of what goes out.
    ComptesExportSolvane comptes;
    // The restriction and the establishment are inputs of the count, so they must be set before it
    // runs.
    comptes.parEtablissement = FExportation.RestreindreAEtablissement;
    comptes.etablissement = trouve ? EtablissementCourant() : 0;
    CompterCoursExportablesSolvane(comptes);
    std::string titre1;
    if (FExportation.RestreindreAEtablissement && trouve)
        titre1 = TraduireCleFormat("FicExportationTextTitreGEP", {NomEtablissementCourant()}) + CrLf + CrLf;
    LabelTitre1->setText(Texte(titre1 + TraduireCle("FicExportationTextTitreSOLVANE")));
    LabelTitre2->setText(Texte(TraduireCle("FicExportationTextTitreSOLVANEDate1")));
    LabelMessage1->setText(Texte(TraduireCle("FicExportationTextTitreSOLVANEDate2") + CrLf));
    LabelTitre->setText(Texte(TraduireCle("FicExportationTextTitreSOLVANESuite")));
    // The three message lines are indented alike, one per status, in the order of parStatut.
    const std::string blancs(7, ' ');
    LabelMessage->setText(Texte(
        blancs + TraduireCleFormat("FicExportationTextMessageSOLVANEService", {std::to_string(comptes.parStatut[0])}) +
        CrLf + blancs + TraduireCleFormat("FicExportationTextMessageSOLVANEVOK", {std::to_string(comptes.parStatut[1])}) +
        CrLf + blancs +
        TraduireCleFormat("FicExportationTextMessageSOLVANEPasExporter", {std::to_string(comptes.parStatut[2])}) + CrLf));
    // The order must follow the message lines above, since Disposer places image i beside line i.
    const char* images[] = {"CoursExportSVCours&Service", "CoursExportSVCours", "CocheCroixRouge"};
    for (size_t i = 0; i < 3; ++i) {
        Images[i]->setPixmap(QPixmap::fromImage(ImageRessource(images[i])));
        Images[i]->show();
    }
    PanelTitre1->show();
    PanelTitre2->show();
}

void TFicheExportation::Disposer()
{
    using namespace fic_exportation;
    const int32_t largeurTexte = Largeur - 2 * Marge;
    // Heights depend on the wrapped width, here 560 - 2 * 10 = 540, so each label is measured
    // before it is placed and its panel is sized from the result.
    int32_t h = HauteurLibelle(LabelTitre1, largeurTexte);
    LabelTitre1->setGeometry(Marge, 2, largeurTexte, h);
    PanelTitre1->resize(Largeur, h + 4);

    h = HauteurLibelle(LabelTitre2, largeurTexte);
    LabelTitre2->setGeometry(Marge, 2, largeurTexte, h);
    // The text gives up 140 of its width: it spans 10 to 410, and the date field starts at 420.
    const int32_t hm = HauteurLibelle(LabelMessage1, largeurTexte - 140);
    LabelMessage1->setGeometry(Marge, h + 4, largeurTexte - 140, hm);
    EditDate->setGeometry(Largeur - Marge - 130, h + 2, 130, 22);
    // The 24 leaves room for the date field, which ends at h + 24, even when the text beside it is
    // shorter or empty.
    PanelTitre2->resize(Largeur, h + 4 + std::max(hm, 24) + 4);

    // Testing the first image is enough, since all three are shown together. They shift the
    // message 24 to the right to make room.
    const bool avecImages = !Images[0]->isHidden();
    const int32_t decalage = avecImages ? 24 : 0;
    h = HauteurLibelle(LabelTitre, largeurTexte);
    LabelTitre->setGeometry(Marge, 2, largeurTexte, h);
    const int32_t y = h + 4;
    const int32_t hm2 = HauteurLibelle(LabelMessage, largeurTexte - decalage);
    LabelMessage->setGeometry(Marge + decalage, y, largeurTexte - decalage, hm2);
    // Each image is one text line high and placed by line number, so the alignment holds as long
    // as each message line fits without wrapping.
    const int32_t ligne = LabelMessage->fontMetrics().lineSpacing();
    for (int32_t i = 0; i < 3; ++i)
        Images[i]->setGeometry(Marge, y + i * ligne, 20, ligne);
    PanelTexte->resize(Largeur, y + hm2 + 4);

    // The panels are stacked in list order and hidden ones leave no gap. With only the period (30)
    // and the common panel (90), they sit at 4 and 34 and the client height is 124.
    int32_t haut = 4;
    for (QWidget* panneau : {PanelPeriode, PanelTitre1, PanelTitre2, PanelTexte, PanelCommun}) {
        if (panneau->isHidden())
            continue;
        panneau->move(0, haut);
        haut += panneau->height();
    }
    SetClientWidth(Largeur);
    SetClientHeight(haut);
}

std::string TFicheExportation::CheminChoisi() const
{
    return EditChemin->text().toStdString();
}

double TFicheExportation::Date() const
{
    const double d = EditDate->Date();
    // A date of 0 from the field means none, and the export keeps the date it already had.
    return d != 0 ? d : FExportation.DateExportation;
}

void TFicheExportation::BtnParcourirClick()
{
    using namespace fic_exportation;
    // The picker starts from the path now in the field, including one typed by hand; abandoning it
    // leaves the field as it was.
    std::string chemin = CheminChoisi();
    // One kind of export writes to a single text file, the others to a folder, whose path gets its
    // trailing separator from ChoisirDossier.
    const bool choisi = FExportation.Genre == GenreExportation::Charlemagne
                            ? ChoisirFichier(this, FExportation.TitreExportation(), "FicExportationFichiersTexte", ".TXT", chemin)
                            : ChoisirDossier(this, FExportation.TitreExportation(), chemin);
    if (choisi)
        EditChemin->setText(QString::fromStdString(chemin));
}

void TFicheExportation::BtnExporterClick()
{
    const std::string chemin = CheminChoisi();
    // The path is remembered under a session key that differs by kind; kinds not listed here store
    // nothing. One kind also records it for its establishment, but only when the number is
    // positive.
    switch (FExportation.Genre) {
    case GenreExportation::Charlemagne: EcrireValeurSession("Export Charlemagne", chemin); break;
    case GenreExportation::GEP:
        EcrireValeurSession("Base GEP", chemin);
        if (FExportation.Etablissement > 0)
            EnregistrerDossierBaseGEP(uint32_t(FExportation.Etablissement), chemin);
        break;
    case GenreExportation::Solvane: EcrireValeurSession("Export Solvane", chemin); break;
    default: break;
    }
    done(1);
}

bool ChoisirDestinationExportation(TExportation& exportation)
{
    using namespace fic_exportation;
    const uint8_t genre = exportation.Genre;
    // With a single period these two kinds need only a path, so a bare picker replaces the form.
    // The export's date and period are left untouched, and its destination too if the user gives
    // up.
    if ((genre == GenreExportation::VS589 || genre == GenreExportation::Charlemagne) && !exportation.PlusieursPeriodes) {
        std::string chemin = exportation.CheminParDefaut();
        const bool choisi =
            genre == GenreExportation::VS589
                ? ChoisirDossier(nullptr, exportation.TitreExportation(), chemin)
                : ChoisirFichier(nullptr, exportation.TitreExportation(), "FicExportationFichiersTexte", ".TXT", chemin);
        if (choisi)
            exportation.Destination = chemin;
        return choisi;
    }
    TFicheExportation fiche(exportation);
    if (fiche.exec() != 1)
        return false;
    // The form is still alive after exec() returns, so its fields can be read here. On
    // cancellation neither destination nor date changes.
    exportation.Destination = fiche.CheminChoisi();
    exportation.DateExportation = fiche.Date();
    return true;
}

void InscrireFenetresExportation(std::function<void(int32_t, int32_t, int32_t)>& exporter,
                                 std::function<void(int32_t, const std::string&)>& exporterVersSolvane)
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLExportation().ChoisirDestination = ChoisirDestinationExportation;
    // Every menu command asks the user; the option only tells the school-life product's items apart.
    exporter = [](int32_t genre, int32_t etablissement, int32_t) {
        // Any negative establishment stands for all of them; 0 and above pass through unchanged.
        ExporterVers(uint8_t(genre), etablissement < 0 ? TousLesEtablissements : etablissement, true);
    };
    // This route is tied directly to the variant without a dialog, so it does not go through the
    // form above.
    exporterVersSolvane = ExporterVersSolvaneSansDialogue;
}
