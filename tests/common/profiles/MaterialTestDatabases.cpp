/*
 * Writes fixture material databases into a test folder and points the material library at them for
 * as long as the object lives. The constructor always writes the standard tree and writes the user
 * tree only on request. It then destroys any global material handler, installs the test hook with
 * both file paths, and builds the handler again so that it reads the fixture files. The destructor
 * undoes this in mirrored order. StandardXml and UserXml are the default trees passed to the
 * constructor.
 */
#include "MaterialTestDatabases.h"

#include <stoffel.h>

#include "CMateHandler.h"

// When bWriteUser is false, strUser is ignored and no user file is written, yet its path is still
// handed to the hook, so the library is pointed at a missing file.
CMaterialTestDatabases::CMaterialTestDatabases(const std::string& strStandard, const std::string& strUser,
                                               bool bWriteUser)
{
    m_folder.WriteFile("standard.kvx", strStandard);
    if (bWriteUser)
        m_folder.WriteFile("user.material.dat", strUser);
    // Destroying first drops a handler that may have been built on other databases; only the
    // BuildGlobal after the hook is set reads the fixture files.
    CMateHandler::DestroyGlobal();
    STOFFEL_SetTestHook(StandardPath().c_str(), UserPath().c_str());
    CMateHandler::BuildGlobal();
}

CMaterialTestDatabases::~CMaterialTestDatabases()
{
    // The handler built on the fixture files goes before the hook is cleared with nulls, the
    // reverse of the constructor's order.
    CMateHandler::DestroyGlobal();
    STOFFEL_SetTestHook(nullptr, nullptr);
}

// A four-level tree: Kategorie, Unterkategorie, Norm and Objekt, each able to hold Eigenschaft
// entries keyed by Kurzname. The same short names reappear one level lower with other values: cat
// is 1 on Beton and 2 on Normalbeton, grp is 2 and then 3, and nrm is 3 on EC2 and 4 on C20/25.
// The DIN 1045-1 Norm holds an object whose formula refers to a sibling (a = b*2 with b = 3) and
// one with two formulas that refer to each other (x, y). It also holds one formula with an unknown
// name, objects with missing, negative or very large priorities, and an object without a Name.
std::string CMaterialTestDatabases::StandardXml()
{
    return R"xml(<?xml version="1.0" encoding="windows-1252"?>
<root>
  <Kategorie Name="Beton" Prioritaet="0">
    <Eigenschaft Name="Wichte" Kurzname="gamma" Wert01="25" Formel="" Einheit="kN/m³"/>
    <Eigenschaft Name="Ebene" Kurzname="cat" Wert01="1" Formel="" Einheit=""/>
    <Unterkategorie Name="Normalbeton" Prioritaet="0">
      <Eigenschaft Name="Ebene" Kurzname="cat" Wert01="2" Formel="" Einheit=""/>
      <Eigenschaft Name="Gruppe" Kurzname="grp" Wert01="2" Formel="" Einheit=""/>
      <Norm Name="EC2" Prioritaet="0">
        <Eigenschaft Name="Gruppe" Kurzname="grp" Wert01="3" Formel="" Einheit=""/>
        <Eigenschaft Name="Norm" Kurzname="nrm" Wert01="3" Formel="" Einheit=""/>
        <Objekt Name="C20/25" Prioritaet="0" default="0">
          <Eigenschaft Name="Druckfestigkeit" Kurzname="fck" Wert01="20" Formel="" Einheit="N/mm²"/>
          <Eigenschaft Name="Norm" Kurzname="nrm" Wert01="4" Formel="" Einheit=""/>
          <Eigenschaft Name="Bemessungswert" Kurzname="fcd" Wert01="0" Formel="fck/1.5" Einheit="N/mm²"/>
          <Eigenschaft Name="Elastizitätsmodul" Kurzname="Ecm" Wert01="30000" Formel="" Einheit="N/mm²"/>
        </Objekt>
        <Objekt Name="C25/30" Prioritaet="1" default="1">
          <Eigenschaft Name="Druckfestigkeit" Kurzname="fck" Wert01="25" Formel="" Einheit="N/mm²"/>
          <Eigenschaft Name="Elastizitätsmodul" Kurzname="Ecm" Wert01="31000" Formel="" Einheit="N/mm²"/>
        </Objekt>
        <Objekt Name="C30/37" Prioritaet="2" default="0">
          <Eigenschaft Name="Druckfestigkeit" Kurzname="fck" Wert01="30" Formel="" Einheit="N/mm²"/>
          <Eigenschaft Name="Elastizitätsmodul" Kurzname="Ecm" Wert01="33000" Formel="" Einheit="N/mm²"/>
        </Objekt>
      </Norm>
      <Norm Name="DIN 1045-1" Prioritaet="1">
        <Objekt Name="A"><Eigenschaft Kurzname="a" Wert01="0" Formel="b*2"/><Eigenschaft Kurzname="b" Wert01="3"/></Objekt>
        <Objekt Name="B"><Eigenschaft Kurzname="x" Wert01="7" Formel="y+1"/><Eigenschaft Kurzname="y" Wert01="8" Formel="x+1"/></Objekt>
        <Objekt Name="C"><Eigenschaft Kurzname="f" Wert01="12" Formel="unbekannt*2"/><Eigenschaft Kurzname="g" Wert01="0"/></Objekt>
        <Objekt Name="P5" Prioritaet="5"/>
        <Objekt Name="Q"/>
        <Objekt Name="N" Prioritaet="-3"/>
        <Objekt Name="R" Prioritaet="2000000000"/>
        <Objekt Prioritaet="1"/>
      </Norm>
    </Unterkategorie>
    <Unterkategorie Name="Leichtbeton" Prioritaet="2">
      <Norm Name="EC2"><Objekt Name="LC20/22"><Eigenschaft Kurzname="fck" Wert01="20"/></Objekt></Norm>
    </Unterkategorie>
    <Unterkategorie Name="Spezial" Prioritaet="2"/>
    <Unterkategorie Name="Negativ" Prioritaet="-5"/>
    <Unterkategorie Name="Riesig" Prioritaet="2000000000"/>
    <Unterkategorie Prioritaet="1"/>
  </Kategorie>
  <Kategorie Name="Stahl" Prioritaet="2">
    <Unterkategorie Name="Betonstahl" Prioritaet="0">
      <Norm Name="EC2">
        <Objekt Name="B500A"><Eigenschaft Kurzname="fyk" Wert01="500"/><Eigenschaft Kurzname="kl" Wert01="A"/></Objekt>
        <Objekt Name="B500B" default="1"><Eigenschaft Kurzname="fyk" Wert01="500"/><Eigenschaft Kurzname="kl" Wert01="B"/></Objekt>
      </Norm>
      <Norm Name="EC2 NA (DE)">
        <Objekt Name="B500B"><Eigenschaft Kurzname="fyk" Wert01="500"/><Eigenschaft Kurzname="kl" Wert01="B (DE)"/></Objekt>
      </Norm>
      <Norm Name="DIN 1045-1">
        <Objekt Name="BSt 500 SA"><Eigenschaft Kurzname="fyk" Wert01="500"/></Objekt>
      </Norm>
    </Unterkategorie>
  </Kategorie>
</root>
)xml";
}

// Shares the names Beton, Normalbeton and EC2 with the standard tree but gives them other
// priorities (7 and 4). It adds the object C99/105 and the category Holz, which the standard tree
// lacks.
std::string CMaterialTestDatabases::UserXml()
{
    return R"xml(<?xml version="1.0" encoding="windows-1252"?>
<root>
  <Kategorie Name="Holz" Prioritaet="1"><Unterkategorie Name="Nadelholz"/></Kategorie>
  <Kategorie Name="Beton" Prioritaet="7">
    <Unterkategorie Name="Normalbeton" Prioritaet="4">
      <Norm Name="EC2">
        <Objekt Name="C99/105">
          <Eigenschaft Name="Druckfestigkeit" Kurzname="fck" Wert01="99" Formel="" Einheit="N/mm²"/>
          <Eigenschaft Name="Elastizitätsmodul" Kurzname="Ecm" Wert01="44000" Formel="" Einheit="N/mm²"/>
        </Objekt>
      </Norm>
    </Unterkategorie>
  </Kategorie>
</root>
)xml";
}
