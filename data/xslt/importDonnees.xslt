<?xml version="1.0" encoding="UTF-8"?>
<!-- The data page of an exchange file: one section per element under the root's children, its items as
     rows. A code found in the file itself is followed by its label. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:param name="nomDocumentImportAssocie" select="''"/>
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:key name="code" match="*[@CODE]" use="@CODE"/>
  <xsl:variable name="avecImport" select="true()"/>
  <xsl:variable name="import" select="/"/>

  <xsl:template match="/">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <title>Données du fichier <xsl:value-of select="name(*)"/></title>
        <style>
          body { font-family: Arial, sans-serif; font-size: 10pt; }
          table { border-collapse: collapse; margin-bottom: 1em; }
          th, td { border: 1px solid #888; padding: 2px 6px; text-align: left; vertical-align: top; }
          th { background: #dde4c8; }
          .libelle { color: #555; font-style: italic; }
        </style>
      </head>
      <body>
        <h1><xsl:value-of select="name(*)"/></h1>
        <xsl:for-each select="*/*">
          <xsl:variable name="ancre" select="concat(name(), '-', count(preceding-sibling::*) + 1)"/>
          <h2 id="{$ancre}"><xsl:value-of select="name()"/></h2>
          <xsl:call-template name="attributs"/>
          <xsl:for-each select="*">
            <xsl:choose>
              <xsl:when test="*">
                <h3 id="{concat($ancre, '-', count(preceding-sibling::*) + 1)}"><xsl:value-of select="name()"/></h3>
                <xsl:call-template name="table"/>
              </xsl:when>
              <xsl:otherwise>
                <p><b><xsl:value-of select="name()"/></b>&#160;: <xsl:value-of select="."/><xsl:for-each select="@*"> [<xsl:value-of select="name()"/>=<xsl:value-of select="."/><xsl:call-template name="libelle"/>]</xsl:for-each></p>
              </xsl:otherwise>
            </xsl:choose>
          </xsl:for-each>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>

  <xsl:template name="attributs">
    <xsl:if test="@*">
      <p><xsl:for-each select="@*"><b><xsl:value-of select="name()"/></b>&#160;: <xsl:value-of select="."/><xsl:call-template name="libelle"/><br/></xsl:for-each></p>
    </xsl:if>
  </xsl:template>

  <!-- Rows are the items; columns the attributes and the children of the first item. -->
  <xsl:template name="table">
    <xsl:variable name="modele" select="*[1]"/>
    <table>
      <tr>
        <xsl:for-each select="$modele/@*"><th><xsl:value-of select="name()"/></th></xsl:for-each>
        <xsl:for-each select="$modele/*"><th><xsl:value-of select="name()"/></th></xsl:for-each>
      </tr>
      <xsl:for-each select="*">
        <xsl:variable name="ligne" select="."/>
        <tr>
          <xsl:for-each select="$modele/@*">
            <xsl:variable name="nom" select="name()"/>
            <td><xsl:for-each select="$ligne/@*[name() = $nom]"><xsl:value-of select="."/><xsl:call-template name="libelle"/></xsl:for-each></td>
          </xsl:for-each>
          <xsl:for-each select="$modele/*">
            <xsl:variable name="nom" select="name()"/>
            <td><xsl:for-each select="$ligne/*[name() = $nom]"><xsl:call-template name="valeur"/></xsl:for-each></td>
          </xsl:for-each>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <xsl:template name="valeur">
    <xsl:choose>
      <xsl:when test="*">
        <xsl:for-each select="*"><xsl:value-of select="name()"/>&#160;: <xsl:value-of select="normalize-space(.)"/><xsl:for-each select="@*"> [<xsl:value-of select="name()"/>=<xsl:value-of select="."/><xsl:call-template name="libelle"/>]</xsl:for-each><br/></xsl:for-each>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="."/><xsl:call-template name="libelle"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The label of a code, from the associated import file. -->
  <xsl:template name="libelle">
    <xsl:if test="$avecImport and starts-with(name(), 'CODE') and string(.) != ''">
      <xsl:variable name="code" select="string(.)"/>
      <xsl:for-each select="$import">
        <xsl:variable name="trouve" select="key('code', $code)[1]"/>
        <xsl:variable name="texte">
          <xsl:choose>
            <xsl:when test="string($trouve/LIBELLE_LONG) != ''"><xsl:value-of select="$trouve/LIBELLE_LONG"/></xsl:when>
            <xsl:when test="string($trouve/LIBELLE_COURT) != ''"><xsl:value-of select="$trouve/LIBELLE_COURT"/></xsl:when>
            <xsl:otherwise><xsl:value-of select="$trouve/LIBELLE_EDITION"/></xsl:otherwise>
          </xsl:choose>
        </xsl:variable>
        <xsl:if test="string($texte) != ''"><span class="libelle"> (<xsl:value-of select="$texte"/>)</span></xsl:if>
      </xsl:for-each>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
