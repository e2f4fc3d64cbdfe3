#include "printing/plannings/CadrePagePlanning.h"

#include "datafile/OuvertureBase.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinEtablissement.h"
#include "printing/VCLPrint.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "printing/plannings/OptionsPlanning.h"

#include <filesystem>

namespace cadre_page_planning {

QString Traduit(const char* cle)
{
    return QString::fromStdString(TraduireCle(cle));
}

QString TitreDeLaPage()
{
    const TEtatPlanning& e = EtatPlanning();
    if (e.FamillePlanning == 4)
        return TitreLibrePlanningSpecial();
    const size_t genre = std::min<size_t>(GenrePlanning(), NombreGenresPlanning - 1);
    return QString::fromStdString(OptionsPlanning().TitreDePage[genre]);
}

} // namespace cadre_page_planning

TPartiesEntetePlanning PartiesEntetePlanning(int32_t page, const QString& dateEtHeure)
{
    using namespace cadre_page_planning;
    const TEtatPlanning& e = EtatPlanning();
    TPartiesEntetePlanning p;
    const QString numero = Traduit("WinPrUtlPage") + QLatin1Char(' ') + QString::number(page);
    if (e.EnteteDate && e.EntetePage)
        p.Droite = dateEtHeure + QStringLiteral("    ") + numero;
    else if (e.EnteteDate)
        p.Droite = dateEtHeure;
    else if (e.EntetePage)
        p.Droite = numero;
    p.Gauche = QString::fromStdString(NomEtablissement(EtablissementParDefaut()));
    if (e.EnteteFichier)
        p.Milieu = QString::fromStdString(std::filesystem::path(NomFichierBase(-1)).filename().string());
    return p;
}

QString& TitreLibrePlanningSpecial()
{
    static QString titre;
    return titre;
}

QStringList LignesTitrePlanning(QString texte, int32_t limite)
{
    TCanvas& c = VokPrinter().Canvas();
    QStringList lignes;
    while (!texte.isEmpty() && lignes.size() < 5) {
        QString ligneTexte;
        ExtrairePremiereLigne(texte, ligneTexte);
        // A word takes the space after it.
        QStringList mots;
        QString mot;
        for (QChar ch : ligneTexte) {
            mot += ch;
            if (ch == QLatin1Char(' '))
                mots << mot, mot.clear();
        }
        if (!mot.isEmpty())
            mots << mot;
        QString ligne;
        for (const QString& m : mots) {
            if (c.TextWidth(m) >= limite)
                continue;
            if (!ligne.isEmpty() && c.TextWidth(ligne) + c.TextWidth(m) >= limite) {
                lignes << ligne;
                ligne.clear();
                if (lignes.size() == 5)
                    break;
            }
            ligne += m;
        }
        if (lignes.size() < 5)
            lignes << ligne;
    }
    return lignes;
}

void DessinerCadrePage(int32_t& compteurPages)
{
    TEtatPlanning& e = EtatPlanning();
    TCanvas& c = VokPrinter().Canvas();
    const int32_t page = ++compteurPages;

    DefinirHauteurPolice(e.HauteurPolice);
    c.Font.setBold(false);
    c.Font.setItalic(false);
    c.Font.setUnderline(false);
    const TFormatSettings& f = FormatSettings();
    const QString maintenant = QString::fromStdString(
        FormatDateTime(f.ShortDateFormat + " " + f.LongTimeFormat, Now()));
    const TPartiesEntetePlanning p = PartiesEntetePlanning(page, maintenant);
    for (const QString* partie : {&p.Gauche, &p.Milieu, &p.Droite})
        LimiterPoliceAHauteur(*partie, e.YBandeHeuresInitiale);
    const int32_t largeur = VokPrinter().PageWidth() - e.MargeGauche - e.MargeDroite;
    const QString ligne = p.Ligne();
    if (c.TextWidth(ligne) > largeur) {
        AjusterPoliceALargeur(ligne, largeur);
        EcrireTexte(0, e.YEnteteInitiale, ligne);
    } else {
        EcrireTexte(0, e.YEnteteInitiale, p.Gauche);
        EcrireTexte((largeur - c.TextWidth(p.Milieu)) / 2, e.YEnteteInitiale, p.Milieu);
        EcrireTexte(largeur - c.TextWidth(p.Droite), e.YEnteteInitiale, p.Droite);
    }
    e.DernierePageNumerotee = page;

    DefinirHauteurPolice(e.HauteurPolice);
    int32_t base = e.HauteurUtile * e.PlanningsEnHauteur;
    if (e.JoursEnUneGrille && e.Disposition == 0)
        base += (7 - e.PlanningsEnHauteur) * e.HauteurPolice;
    const QStringList lignes =
        LignesTitrePlanning(cadre_page_planning::TitreDeLaPage(), e.BordDroit - e.OrigineXInitiale);
    for (int i = 0; i < lignes.size(); ++i)
        EcrireTexte(0, (i + 1) * e.HauteurPolice + base, lignes[i]);
}
