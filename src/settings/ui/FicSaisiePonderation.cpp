/*
 * Lets the user enter a weighting as a fraction or a decimal value, and choose a weighting, an
 * alternation or a discipline from a list. In the entry dialog, a change in one edit updates the
 * numerator and denominator held by the form, then rewrites the other edits from them under a flag
 * that stops the changes from looping. The choosers each fill a request with columns, drawing and
 * search functions, run it through a hook, then turn the row number, counted from 1, back into a
 * record number. A chosen record is also made current in its table. The last function enters the
 * choosers among the course commands, so they can be called from there only once it has run.
 */
#include "settings/ui/FicSaisiePonderation.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CrochetsCommandesCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Format.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesSelection.h"
#include "model/calendar/Alternances.h"
#include "model/records/Disciplines.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fic_saisie_ponderation {

// The value of an edit; false when it holds no number.
bool Valeur(const QLineEdit* edit, double& valeur)
{
    QString texte = edit->text().trimmed();
    texte.replace(QLatin1Char(FormatSettings().DecimalSeparator), QLatin1Char('.'));
    bool lu = false;
    valeur = texte.toDouble(&lu);
    return lu && std::isfinite(valeur);
}

// An empty cell rectangle becomes a null QRect, which Demande then replaces with the default place
// on the screen.
QRect Rectangle(const TRectangleCellule& r)
{
    return r.Vide() ? QRect() : QRect(r.X, r.Y, r.Largeur, r.Hauteur);
}

void TexteCentre(QPainter& canvas, const QRect& rect, const std::string& texte)
{
    canvas.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignCenter, QString::fromStdString(texte));
}

// The request of a chooser in one column, beside the caller's rectangle or the default one.
TDemandeSelectionParametres Demande(uint8_t type, const char* titre, int32_t largeur, uint32_t options,
                                    const QRect& rectangle)
{
    TDemandeSelectionParametres d;
    d.Type = type;
    d.Titre = TraduireCle(titre);
    d.Annuler = TraduireCle("FicPrAppBoutonFermer");
    // The single column has no drawing function yet: each chooser sets Colonnes[0].Dessiner before
    // running the request.
    d.Colonnes.push_back({"1", largeur, nullptr});
    d.OptionsGrille = options;
    d.Rectangle = rectangle.isEmpty() ? RectangleChoixParDefaut() : rectangle;
    return d;
}

// The list row chosen, 0 when none or when no selection window answers.
int32_t Executer(const TDemandeSelectionParametres& demande)
{
    const auto& executer = CrochetsDesFenetresParametres().ExecuterSelection;
    // Rows count from 1, so 0 is free to mean that nothing was chosen. Any result of the hook
    // other than 1 drops the row it may have written.
    int32_t ligne = 0;
    if (!executer || executer(demande, ligne) != 1)
        return 0;
    return ligne;
}

} // namespace fic_saisie_ponderation
namespace fsp = fic_saisie_ponderation;

// ---- The weighting entry -------------------------------------------------------------------------------

TFichePonderation::TFichePonderation(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FichePonderation"));
    SetCaption(TexteTraduit("FicSaisiePonderationTitre"));
    QWidget* zone = ZoneClient();
    const auto label = [zone](const char* nom, const QString& texte) {
        auto* l = new QLabel(texte, zone);
        l->setObjectName(QString::fromLatin1(nom));
        return l;
    };
    const auto edit = [this, zone](const char* nom) {
        auto* e = new TQxbsSkinNumericEdit(zone);
        e->setObjectName(QString::fromLatin1(nom));
        e->ValueType = TQxbsSkinNumericEdit::vtReel;
        e->setAlignment(Qt::AlignRight);
        // Cleared before the connection is made: Changer ends in ActualiserValidation, which reads
        // the three edits and the button, and these are not all created at this point.
        e->clear();
        connect(e, &QLineEdit::textChanged, this, [this, e] { Changer(e); });
        return e;
    };
    LabelPonderation = label("LabelPonderation", TexteTraduit("WinConstPonderation"));
    PanelNumerateurSaisi = edit("PanelNumerateurSaisi");
    PanelDenominateurSaisi = edit("PanelDenominateurSaisi");
    LabelEgal = label("LabelEgal", QStringLiteral("="));
    PanelValeurDecimaleSaisie = edit("PanelValeurDecimaleSaisie");
    LabelEquivalence = label("LabelEquivalence", QString());
    PanelEquivalence = label("PanelEquivalence", QString());
    PanelEquivalence->setAlignment(Qt::AlignCenter);
    BtnValider = new TQxbsSkinButton(zone);
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(TexteTraduit("WinConstValider"));
    BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
    BtnAnnuler = new TQxbsSkinButton(zone);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(TexteTraduit("WinConstAnnuler"));
    // Any result other than 1 makes SaisirPonderation return false and leave the caller's values
    // as they were.
    BtnAnnuler->OnClick = [this](QObject*) { done(2); };

    SetClientWidth(300);
    SetClientHeight(150);
    // The fraction, its line between the numerator and the denominator, then its decimal value.
    LabelPonderation->setGeometry(10, 30, 90, 20);
    PanelNumerateurSaisi->setGeometry(105, 8, 70, 22);
    auto* trait = new QFrame(zone);
    trait->setFrameShape(QFrame::HLine);
    trait->setGeometry(105, 34, 70, 4);
    PanelDenominateurSaisi->setGeometry(105, 42, 70, 22);
    LabelEgal->setGeometry(185, 28, 15, 20);
    PanelValeurDecimaleSaisie->setGeometry(205, 25, 80, 22);
    PanelEquivalence->setGeometry(10, 76, 280, 20);
    BtnValider->setGeometry(55, 112, 90, 26);
    BtnAnnuler->setGeometry(155, 112, 90, 26);
}

void TFichePonderation::showEvent(QShowEvent* e)
{
    // The edits are filled here and not in the constructor, because SaisirPonderation sets the
    // numerator and denominator between the construction and the display.
    TQxSkinFormArrondie::showEvent(e);
    Synchroniser(nullptr);
}

void TFichePonderation::Changer(TQxbsSkinNumericEdit* edit)
{
    // The SetValue and clear calls made by Synchroniser change the texts too; without this test
    // they would come back here and overwrite the fraction being shown.
    if (FSynchronisation)
        return;
    double v = 0;
    // While the text is empty or half typed, the last numerator and denominator are kept and the
    // other edits stay as they are; only the button and the equivalence follow.
    if (!fsp::Valeur(edit, v)) {
        ActualiserValidation();
        return;
    }
    if (v < 0) {
        // Raises the change again with the value turned positive.
        edit->SetValue(-v);
        return;
    }
    if (edit == PanelNumerateurSaisi)
        Numerateur = v;
    else if (edit == PanelDenominateurSaisi)
        Denominateur = v;
    else {
        // A decimal value is kept as a fraction over 1: typing 0.75 gives the numerator 0.75 and
        // the denominator 1, and any earlier fraction such as 3/4 is lost.
        Numerateur = v;
        Denominateur = 1;
    }
    Synchroniser(edit);
}

// Brings the edits in line with the fraction held. A null source means the opening, where all the
// edits are set; otherwise the edit being typed in is left alone when the value comes from it, so
// that its text is not rewritten under the user.
void TFichePonderation::Synchroniser(QLineEdit* source)
{
    FSynchronisation = true;
    const double quotient = Denominateur != 0 ? Numerateur / Denominateur : 0;
    if (source == nullptr) {
        // A numerator of -1 stands for no value yet: the numerator and decimal edits stay empty,
        // while the denominator is still shown.
        if (Numerateur != -1) {
            PanelNumerateurSaisi->SetValue(Numerateur);
            PanelValeurDecimaleSaisie->SetValue(quotient);
        }
        PanelDenominateurSaisi->SetValue(Denominateur);
        // The focus goes where the value was most likely expressed: 3/4 opens on the numerator,
        // 2/1 on the decimal value, and an entry without a value on the numerator.
        if (Denominateur != 1 || Numerateur == -1) {
            if (Numerateur == -1) {
                PanelNumerateurSaisi->clear();
                PanelValeurDecimaleSaisie->clear();
            }
            PanelNumerateurSaisi->setFocus();
        } else {
            PanelValeurDecimaleSaisie->setFocus();
        }
    } else if (source == PanelValeurDecimaleSaisie) {
        PanelNumerateurSaisi->SetValue(Numerateur);
        PanelDenominateurSaisi->SetValue(Denominateur);
    } else if (PanelNumerateurSaisi->text().trimmed().isEmpty()) {
        // Reached when a denominator is typed before any numerator: the numerator held may still
        // be -1, so no quotient is shown.
        PanelValeurDecimaleSaisie->clear();
    } else {
        PanelValeurDecimaleSaisie->SetValue(quotient);
    }
    // Called after the edits are rewritten, since it reads their texts to decide whether the entry
    // is complete.
    ActualiserValidation();
    FSynchronisation = false;
}

void TFichePonderation::ActualiserValidation()
{
    const double quotient = Denominateur != 0 ? Numerateur / Denominateur : 0;
    double n = 0, d = 0, x = 0;
    // The three texts are read only to check that they hold numbers; the quotient comes from the
    // fields. This matters when an edit has just been emptied: the field still holds its former
    // value, but the button must be disabled.
    const bool valide = fsp::Valeur(PanelNumerateurSaisi, n) && fsp::Valeur(PanelDenominateurSaisi, d) &&
                        fsp::Valeur(PanelValeurDecimaleSaisie, x) && Denominateur != 0;
    BtnValider->setEnabled(valide);
    PanelEquivalence->setText(
        valide ? QString::fromStdString(Format(TraduireCle("FicSaisiePonderationValeurHMS"), {TexteHeurePonderee(quotient)}))
               : QString());
}

void TFichePonderation::BtnValiderClick()
{
    if (!BtnValider->isEnabled())
        return;
    // The division needs no test of its own: the button is enabled only when the denominator is
    // not zero.
    const double x = Numerateur / Denominateur;
    // Accepts 0 to 10, both included: 40/4 passes, 41/4 gives 10.25 and is refused with the dialog
    // left open. Written as a negation, the second test would also refuse an undefined number.
    if (x > 10 || !(x >= 0)) {
        AfficherMessage(true, TraduireCle("FicSaisiePonderationValeurTropGrande"), "", true, 0, BoutonsMessage::OK, 0);
        return;
    }
    done(1);
}

std::string TexteHeurePonderee(double coefficient)
{
    // Tenths of a second, rounded once so that 59,96 s shows as the next minute.
    const long long dixiemes = std::llround(std::max(coefficient, 0.0) * 36000.0);
    // One hour is 36000 tenths and one minute 600. A coefficient of 1/3 gives 12000 tenths, so 0h,
    // 20mn and 0 s; 0.3333 gives 11999, so 0h, 19mn and 59 s 9 tenths.
    const long long heures = dixiemes / 36000, minutes = dixiemes % 36000 / 600, secondes = dixiemes % 600;
    return Format("%dh, %dmn et %d%s%d s.", {int(heures), int(minutes), int(secondes / 10),
                                              std::string(1, FormatSettings().DecimalSeparator), int(secondes % 10)});
}

bool SaisirPonderation(double& numerateur, double& denominateur)
{
    TFichePonderation fiche(QApplication::activeWindow());
    if (const auto& skin = CrochetsDesFenetresParametres().SkinFiches)
        if (TQxbsSkinData* donnees = skin())
            fiche.SetQxSkinData(donnees);
    fiche.Numerateur = numerateur;
    fiche.Denominateur = denominateur;
    // The terms are compared, not the quotients: going from 1/2 to 2/4 counts as a change, while
    // validating the same terms returns false just like a cancellation.
    if (fiche.AfficherModal() != 1 || (fiche.Numerateur == numerateur && fiche.Denominateur == denominateur))
        return false;
    numerateur = fiche.Numerateur;
    denominateur = fiche.Denominateur;
    return true;
}

// ---- The choosers ----------------------------------------------------------------------------------------

QRect RectangleChoixParDefaut()
{
    const auto& ecran = CrochetsDesFenetresParametres().EcranSelection;
    const QRect e = ecran ? ecran() : QRect(0, 0, 1024, 768);
    // A third of the way across and two thirds down: with the fallback screen of 1024 by 768, the
    // corner is at 341, 512.
    return QRect(e.x() + e.width() / 3, e.y() + 2 * e.height() / 3, 110, 300);
}

bool ChoisirPonderation(bool avecCouleur, const QRect& rectangle, uint32_t& ponderation, bool avecAucune)
{
    TDemandeSelectionParametres d =
        fsp::Demande(14, "FicPrAppPonderations", 50,
                     goFixedVertLine | goFixedHorzLine | goHorzLine | goVertLine | goThumbTracking, rectangle);
    d.AvecLigneAucun = avecAucune;
    d.Colonnes[0].Dessiner = [avecCouleur](QPainter& canvas, const QRect& rect, int32_t ligne) {
        // Drawing a row moves the current line of the selection table, from which the record
        // number and the mark are then read.
        if (!PositionnerSurLigneListe(ligne))
            return;
        const LigneSelection& l = *TableLignesSelection();
        if (l.Article == 0) {
            fsp::TexteCentre(canvas, rect, TraduireCle("FicPrAppAucune"));
            return;
        }
        const QString libelle = QString::fromStdString(LibellePonderation(l.Article));
        if (!avecCouleur) {
            fsp::TexteCentre(canvas, rect, libelle.toStdString());
            return;
        }
        canvas.fillRect(QRect(rect.left() + 2, rect.top() + 4, 30, std::max(0, rect.height() - 8)),
                        l.Marque != 0 ? QColor(Qt::green) : QColor(Qt::red));
        canvas.drawText(rect.adjusted(34, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, libelle);
    };
    const int32_t ligne = fsp::Executer(d);
    // The drawing has moved the current line since the choice, so the chosen row must be made
    // current again before its record number is read.
    if (ligne == 0 || !PositionnerSurLigneListe(ligne))
        return false;
    // Choosing the row for none also returns true, with 0 as the weighting; there is then no
    // record to make current.
    ponderation = TableLignesSelection()->Article;
    if (ponderation != 0)
        cadre::Chercher(TablePonderation, ponderation);
    return true;
}

std::string TexteLigneAlternance(uint32_t alternance)
{
    // An alternation of code A held 18 weeks in a year of 36 reads "A = 18/36".
    return CodeAlternance(alternance) + " = " + std::to_string(NumerateurAlternance(alternance)) + "/" +
           std::to_string(InfosBase().NombreSemaines);
}

bool ChoisirAlternance(bool avecAucune, const QRect& rectangle, uint32_t& alternance)
{
    // The alternation of the empty code stands for none: it is not offered.
    std::vector<uint32_t> alternances;
    std::vector<std::string> textes;
    if (avecAucune) {
        alternances.push_back(0);
        textes.push_back(TraduireCle("FicPrAppAucune"));
    }
    ParcourirAlternances(IndexAlternanceCode, [&] {
        if (!CodeAlternanceCourante().empty()) {
            alternances.push_back(AlternanceCourante());
            textes.push_back(TexteLigneAlternance(AlternanceCourante()));
        }
        return 0;
    });
    TDemandeSelectionParametres d = fsp::Demande(0, "FicPrAppAlternances", 130,
                                                 goFixedVertLine | goFixedHorzLine | goHorzLine | goThumbTracking, rectangle);
    d.NombreLignes = int32_t(alternances.size());
    d.Colonnes[0].Dessiner = [textes](QPainter& canvas, const QRect& rect, int32_t ligne) {
        if (ligne >= 1 && size_t(ligne) <= textes.size())
            fsp::TexteCentre(canvas, rect, textes[size_t(ligne) - 1]);
    };
    // A typed text goes to the first code it begins.
    d.Recherche = [textes, avecAucune](const std::string& texte) {
        const QString t = QString::fromStdString(texte);
        // The row for none is left out of the search. When it is present, a match on the first
        // alternation is entry 1 and so gives row 2; no match gives -1.
        for (size_t i = avecAucune ? 1 : 0; i < textes.size(); ++i)
            if (QString::fromStdString(textes[i]).startsWith(t, Qt::CaseInsensitive))
                return int32_t(i) + 1;
        return -1;
    };
    const int32_t ligne = fsp::Executer(d);
    if (ligne < 1 || size_t(ligne) > alternances.size())
        return false;
    alternance = alternances[size_t(ligne) - 1];
    // Reads the chosen record through the table's handle, so that it becomes the current one. The
    // choice is returned even when there is no handle.
    if (alternance != 0)
        if (TAlternance* h = HandleAlternances())
            XiLireArticle(h, alternance);
    return true;
}

bool ChoisirDiscipline(const QRect& rectangle, uint32_t& discipline)
{
    // In the order of (label, code).
    const std::vector<uint32_t> disciplines = cadre::NumerosDansIndex(TableDiscipline, 6);
    TDemandeSelectionParametres d =
        fsp::Demande(0, "FicRessoDisciplines", 70, goFixedHorzLine | goHorzLine, rectangle);
    d.Annuler = TraduireCle("FicRessoBoutonFermer");
    d.Colonnes.push_back({"2", 120, nullptr});
    // The discipline without name stands for none: its row says so rather than staying blank.
    const auto texte = [disciplines, sansNom = DisciplineSansNom()](QPainter& canvas, const QRect& rect, int32_t ligne,
                                                                    bool libelle) {
        if (ligne < 1 || size_t(ligne) > disciplines.size())
            return;
        const uint32_t n = disciplines[size_t(ligne) - 1];
        const std::string t = n == sansNom ? (libelle ? std::string() : TraduireCle("FicCoursAucune"))
                            : libelle                  ? LibelleDeDiscipline(n)
                                                       : NomDeDiscipline(n);
        canvas.drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(t));
    };
    d.Colonnes[0].Dessiner = [texte](QPainter& c, const QRect& r, int32_t l) { texte(c, r, l, false); };
    d.Colonnes[1].Dessiner = [texte](QPainter& c, const QRect& r, int32_t l) { texte(c, r, l, true); };
    d.NombreLignes = int32_t(disciplines.size());
    // The discipline passed in also serves as input: its row is preselected when it is in the
    // list.
    if (const auto it = std::find(disciplines.begin(), disciplines.end(), discipline); it != disciplines.end())
        d.Preselection = int32_t(it - disciplines.begin()) + 1;
    // Relies on the order by label to stop at the first one not before the typed text, on 15
    // characters and ignoring case. With Anglais, Histoire and Physique, "Hi" gives row 2, "Ma"
    // gives row 3, and "Z", past them all, gives the last row.
    d.Recherche = [disciplines](const std::string& texte) {
        const QString cherche = QString::fromStdString(texte).left(15);
        for (size_t i = 0; i < disciplines.size(); ++i)
            if (QString::fromStdString(LibelleDeDiscipline(disciplines[i])).left(15).compare(cherche, Qt::CaseInsensitive) >= 0)
                return int32_t(i) + 1;
        return disciplines.empty() ? -1 : int32_t(disciplines.size());
    };
    const int32_t ligne = fsp::Executer(d);
    if (ligne < 1 || size_t(ligne) > disciplines.size())
        return false;
    discipline = disciplines[size_t(ligne) - 1];
    cadre::Chercher(TableDiscipline, discipline);
    return true;
}

void InscrireFicSaisiePonderation()
{
    VOK_UNITE_INSCRITE();
    CrochetsCommandesCours& commandes = CrochetsDesCommandesCours();
    commandes.ChoisirPonderation = [](uint32_t& ponderation, const TRectangleCellule& rectangle) {
        // No coloured mark is drawn for the course commands, and the record number is written only
        // when the chooser returns true.
        return ChoisirPonderation(false, fsp::Rectangle(rectangle), ponderation);
    };
    commandes.ChoisirAlternance = [](uint32_t& alternance, const TRectangleCellule& rectangle) {
        // Called without the row for none, so a successful choice is a real alternation.
        return ChoisirAlternance(false, fsp::Rectangle(rectangle), alternance);
    };
    commandes.ChoisirDiscipline = [](uint32_t& discipline, const TRectangleCellule& rectangle) {
        return ChoisirDiscipline(fsp::Rectangle(rectangle), discipline);
    };
}
