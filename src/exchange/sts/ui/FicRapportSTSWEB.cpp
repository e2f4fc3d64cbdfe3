/*
 * Builds the summary form of an STS-Web import and can save it as a text file. A constant table of
 * headings becomes a column of labels, each text drawn from the record count of one of the
 * driver's tables, so the driver and its tables must stay available until Preparation has run. The
 * driver is set first, then the form is prepared, then shown. TexteRubrique picks how a heading
 * gets its text, and an empty answer makes Preparation drop the line. The saved text is read back
 * from the labels, which keeps file and screen alike.
 */
#include "exchange/sts/ui/FicRapportSTSWEB.h"

#include "controls/base/CreationControles.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/dialogs/VclDlgs.h"
#include "controls/gfx/TexteTraduit.h"
#include "exchange/sts/ArticlesSTS.h"
#include "exchange/sts/TablesSTS.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "platform/EcritureSure.h"

#include <QtWidgets/QLabel>

#include <filesystem>

namespace fic_rapport_sts {

constexpr int32_t LargeurRapport = 420;

// Constant form of TDefinitionRubrique. Cle is a dictionary key, translated when the form is
// prepared, so the table itself can stay constexpr.
struct TRubriqueDeTable {
    const char* Cle;
    uint8_t Options;
    bool Espacement;
    uint8_t Genre;
};

// The headings in their order. The allowances line counts the MEFSTAT4 table, as the ministry's file groups them.
constexpr TRubriqueDeTable RubriquesDuRapport[] = {
    {"FicRapportSTSWEBUAJ", 1 | 8, true, AR_UAJ},
    {"FicRapportSTSWEBMEF", 1 | 4 | 8, true, AR_MEF},
    {"FicRapportSTSWEBMatiere", 1 | 4 | 8, true, AR_MATIERE},
    {"FicRapportSTSWEBProfesseur", 1 | 4 | 8, true, AR_INDIVIDU},
    {"FicRapportSTSWEBClasse", 1 | 4 | 8, true, AR_DIVISION},
    {"FicRapportSTSWEBDonneesComplementaire", 1, false, AR_AUCUN},
    {"FicRapportSTSWEBAHE", 2, false, AR_TYPE_AHE},
    {"FicRapportSTSWEBCivilite", 2, false, AR_CIVILITE},
    {"FicRapportSTSWEBIndemnite", 2, false, AR_MEFSTAT4},
    {"FicRapportSTSWEBTauxPonderation", 2, false, AR_TAUX_POND},
    {"FicRapportSTSWEBModaliteCours", 2, false, AR_MOD_COURS},
    {"FicRapportSTSWEBContrat", 2, true, AR_CONTRAT},
};

} // namespace fic_rapport_sts

// Reads one record instead of scanning the table, relying on the index order to bring the deciding
// service first. A driver without a service table, or with an empty one, answers false.
bool ServiceDeDivisionSTS(TImportExport& echange)
{
    TTableImportExport* services = echange.TableDuGenre(AR_SERVICE);
    if (services == nullptr)
        return false;
    // The key index starts with the group flag: its first entry is the lowest key, a division's service when
    // there is one. A service whose whole key is zero (no structure, subject or modality) does not count.
    const std::vector<int32_t> ordre = NumerosDansLOrdre(*services, TArticleSTSWeb::NumeroIndex(AR_SERVICE, 0));
    if (ordre.empty())
        return false;
    const TArticle* premier = services->Article(ordre.front());
    // False sorts before true in the index, so a first entry with the group flag set means no
    // entry without it exists.
    if (premier == nullptr || premier->GetBooleen(3))
        return false;
    return premier->GetCardinal(2) != 0 || premier->GetCardinal(0) != 0 || premier->GetCardinal(1) != 0;
}

// Builds the fixed parts only. Echange is not set yet at this point, so the counted lines, and the
// button positions that depend on their height, wait for Preparation.
TFicheRapportSTSWEB::TFicheRapportSTSWEB(QWidget* owner) : TFichePreparee(owner)
{
    SetCaption(TexteTraduit("FicRapportSTSWEBTitre"));
    QWidget* zone = ZoneClient();
    LabelTitre = CreerLibelle(zone, TexteTraduit("FicRapportSTSWEBLibelleTitre"),
                              QRect(10, 10, fic_rapport_sts::LargeurRapport - 20, 36));
    LabelTitre->setWordWrap(true);
    BtnFermer = new TQxbsSkinButton(zone);
    BtnFermer->SetCaption(TexteTraduit("FicRapportSTSWEBFermer"));
    BtnFermer->SetModalResult(1);
    BtnFermer->OnClick = [this](QObject*) { done(1); };
    BtnEnregistrer = new TQxbsSkinButton(zone);
    BtnEnregistrer->SetCaption(TexteTraduit("FicRapportSTSWEBEnregistrer"));
    BtnEnregistrer->OnClick = [this](QObject*) { Enregistrer(); };
    SetClientWidth(fic_rapport_sts::LargeurRapport);
}

TFicheRapportSTSWEB::~TFicheRapportSTSWEB() = default;

// Expects to run once per form: it appends to Rubriques and Lignes without clearing them.
void TFicheRapportSTSWEB::Preparation()
{
    using namespace fic_rapport_sts;
    for (const TRubriqueDeTable& r : RubriquesDuRapport) {
        auto rubrique = std::make_unique<TDefinitionRubrique>();
        rubrique->Options = r.Options;
        rubrique->Libelle = TraduireCle(r.Cle);
        rubrique->Genre = r.Genre;
        rubrique->Espacement = r.Espacement;
        // The classes heading has its own text function because its line can also mention
        // services. The lambda holds this, and the form owns the heading, so the capture lasts as
        // long as its holder.
        if (r.Genre == AR_DIVISION)
            rubrique->Calcul = [this](const TDefinitionRubrique& d) { return TexteClasses(d); };
        Rubriques.push_back(std::move(rubrique));
    }
    QWidget* zone = ZoneClient();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A title at 10 with
    // height 36 has its bottom at 45, so the first line starts at 51.
    int32_t y = LabelTitre->geometry().bottom() + 1 + 5;
    for (const auto& rubrique : Rubriques) {
        std::string texte = TexteRubrique(*rubrique);
        if (texte.empty())
            continue;
        // The dash marks item lines that are not bold; a heading with both bits would stay without
        // it.
        if ((rubrique->Options & 2) != 0 && (rubrique->Options & 1) == 0)
            texte = "  - " + texte;
        auto* ligne = new QLabel(QString::fromStdString(texte), zone);
        QFont police(QStringLiteral("Arial"), 9);
        police.setBold((rubrique->Options & 1) != 0);
        ligne->setFont(police);
        ligne->setWordWrap(true);
        ligne->setFixedWidth(LabelTitre->width());
        // The width is fixed first, so that adjustSize finds the height of the wrapped text; the
        // next line's position depends on that height.
        ligne->adjustSize();
        ligne->move(LabelTitre->x(), y);
        // Made while the form may already be showing.
        ligne->show();
        y += ligne->height() + (rubrique->Espacement ? 5 : 0);
        Lignes.push_back(ligne);
    }
    const int32_t hauteurBouton = 25;
    // Both buttons hang from the last line: with a width of 420, closing spans 310 to 410 and
    // saving 200 to 300. The client height, y + 35, leaves 5 pixels under buttons that end at y +
    // 30.
    BtnFermer->setGeometry(LargeurRapport - 110, y + 5, 100, hauteurBouton);
    BtnEnregistrer->setGeometry(LargeurRapport - 220, y + 5, 100, hauteurBouton);
    SetClientHeight(hauteurBouton + y + 10);
}

// Calcul wins over the table's count. A heading with neither a table nor a function is a plain
// title, shown whatever was imported.
std::string TFicheRapportSTSWEB::TexteRubrique(const TDefinitionRubrique& rubrique) const
{
    if (rubrique.Genre == AR_AUCUN && !rubrique.Calcul)
        return rubrique.Libelle;
    if (rubrique.Calcul)
        return rubrique.Calcul(rubrique);
    return TexteCompte(rubrique);
}

std::string TFicheRapportSTSWEB::TexteCompte(const TDefinitionRubrique& rubrique) const
{
    TTableImportExport* table = Echange != nullptr ? Echange->TableDuGenre(rubrique.Genre) : nullptr;
    if (table == nullptr)
        return {};
    const int32_t compte = (rubrique.Options & 8) != 0 ? table->NombreCrees : int32_t(table->NombreArticles());
    // An empty text is the signal for Preparation to leave the line out, so a count of zero must
    // not produce even the bare label.
    if (compte <= 0)
        return {};
    // With options 1 | 4 | 8 and 12 records created, the line reads "12" followed by the label;
    // without bit 4 it is the label alone, though the count still decided whether it shows.
    if ((rubrique.Options & 4) != 0)
        return Format("%d %s", {compte, rubrique.Libelle});
    return rubrique.Libelle;
}

// When no class was created the count text is empty, but a division's service still makes the
// result non-empty, so the line is shown for the services alone.
std::string TFicheRapportSTSWEB::TexteClasses(const TDefinitionRubrique& rubrique) const
{
    std::string texte = TexteCompte(rubrique);
    if (Echange != nullptr && ServiceDeDivisionSTS(*Echange))
        texte = Format("%s %s", {texte, TraduireCle("FicRapportSTSWEBServices")});
    return texte;
}

std::string TFicheRapportSTSWEB::TexteRapport() const
{
    std::string texte = LabelTitre->text().toStdString() + "\n";
    for (const QLabel* ligne : Lignes)
        texte += ligne->text().toStdString() + "\n";
    return texte;
}

bool TFicheRapportSTSWEB::Enregistrer()
{
    // Goes in as the proposed name and comes back as the chosen one; a cancelled dialog or an
    // empty name ends the save without a message.
    QString fichier = QStringLiteral("Rapport de construction.txt");
    if (!EnregistrerFichier(this, TexteTraduit("FicRapportSTSWEBTitreEnregistrement"),
                            TexteTraduit("FicRapportSTSWEBMasqueTexte"), fichier) ||
        fichier.isEmpty())
        return false;
    const std::filesystem::path chemin = std::filesystem::path(fichier.toStdString());
    if (!EcrireFichierSur(chemin, TexteRapport())) {
        AfficherMessage(true, TraduireCleFormat("FicRapportSTSWEBEchecEnregistrement", {chemin.string()}),
                        TraduireCle("FicRapportSTSWEBTitre"), true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
        return false;
    }
    return true;
}

void AfficherRapportConstructionSTS(TImportExport& echange)
{
    // Echange must be set before Preparer: TexteCompte treats a null driver as no table and would
    // return empty texts for the counted headings.
    TFicheRapportSTSWEB fiche;
    fiche.Echange = &echange;
    // Laid out before it shows, at its final height.
    fiche.Preparer();
    fiche.AfficherModal();
}
