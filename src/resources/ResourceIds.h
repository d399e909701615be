// Resource ids of TVQVAR.EXE: plain #defines, shared by the .rc files and the C++ code.
//
// Ranges
//   1..99        icon, dialog, menu and accelerator resources
//   1000..1999   controls of the main window (the client template and its six pages);
//                unique across all of them, because the pages are children of one window
//   2000..2099   controls of the about box
//   2100..2199   controls of the Settings dialog (its OK and Cancel are IDOK and IDCANCEL)
//   40001..40035 commands (menus, accelerators, actions); see Commands.h
//
// A control's hint is the string with the control's id; a command's hint the string with
// the command's id ("Short|Long" where the action has both).
//
// Radio groups: the group box has the group's id, and its items follow it directly with
// the ids group+1, group+2, ...; each group owns a block of 16 ids.
#pragma once

// ---- Resources ------------------------------------------------------------------------
#define IDI_MAIN                1

#define IDD_MAIN                10
#define IDD_PAGE_LOCK           11
#define IDD_PAGE_MESSAGES       12
#define IDD_PAGE_LOCKBATCHFILE  13
#define IDD_PAGE_TOOLS          14
#define IDD_PAGE_QUICKSTART     15
#define IDD_PAGE_NOTES          16
#define IDD_ABOUT               20
#define IDD_SETTINGS            21

#define IDR_MAINMENU            30
#define IDR_ACCELERATORS        31

// ---- Main window client (IDD_MAIN) ---------------------------------------------------------
#define IDC_PageControl1        1000
#define IDC_LabelMessage        1001
#define IDC_ButtonOK            1002   // "&All"
#define IDC_ButtonCancel        1003   // "&Close"
#define IDC_StatusBar1          1004
#define IDC_MemoWork            1005   // hidden work memos
#define IDC_MemoBatchFile       1006

// ---- Lock page (IDD_PAGE_LOCK) -------------------------------------------------------------
#define IDC_Label3                      1010   // page heading (the about box reuses the name)
#define IDC_GroupBoxApplication         1011
#define IDC_LabelCallingProgram         1012
#define IDC_EditLockCallingProgram      1013
#define IDC_LabelTitle                  1014
#define IDC_EditLockTitle               1015
#define IDC_LabelProductName            1016
#define IDC_EditLockProductName         1017
#define IDC_LabelPrice                  1018
#define IDC_EditLockPrice               1019
#define IDC_GroupBoxWeb                 1020
#define IDC_LabelURL                    1021
#define IDC_EditLockURL                 1022
#define IDC_CheckBoxLockSecure          1023
#define IDC_LabelURLhelp                1024
#define IDC_EditLockURLHelp             1025
#define IDC_LabelEmail                  1026
#define IDC_EditLockEmail               1027
#define IDC_LabelContactName            1028
#define IDC_EditLockContactName         1029
#define IDC_GroupBoxLockFormDesign      1030
#define IDC_LabelFormColor              1031
#define IDC_ComboBoxLockFormColor       1032
#define IDC_LabelFontName               1033
#define IDC_ComboBoxLockFontName        1034
#define IDC_LabelFontSize               1035
#define IDC_ComboBoxLockFontSize        1036
#define IDC_GroupBoxSplashScreen        1037
#define IDC_LabelDisplayTime            1038
#define IDC_EditLockSplashScreenDelay   1039
#define IDC_Label9                      1040   // "Generated:"
#define IDC_EditGeneratedLockParameters 1041
#define IDC_ButtonLockGenerate          1042
// radio groups of the Lock page (blocks of 16)
#define IDC_RadioGroupLockBevelInner    1056
#define IDC_RadioGroupLockBevelOuter    1072
#define IDC_RadioGroupLockBevelWidth    1088
#define IDC_RadioGroupSplashScreen      1104
#define IDC_RadioGroupImage             1120
#define IDC_RadioGroupSplashShape       1136

// ---- Messages page (IDD_PAGE_MESSAGES) -------------------------------------------------------
#define IDC_LabelMessagesHeading        1200
#define IDC_MemoMessages                1201
#define IDC_ButtonMessagesSave          1202
#define IDC_ButtonMessagesClear         1203

// ---- Lock Batch File page (IDD_PAGE_LOCKBATCHFILE) --------------------------------------------
#define IDC_LabelLockBatchFileHeading   1220
#define IDC_MemoLockBatchFile           1221
#define IDC_ButtonLockBatchFileSave     1222
#define IDC_ButtonLockBatchFileClear    1223

// ---- Notes page (IDD_PAGE_NOTES) ---------------------------------------------------------------
#define IDC_LabelNotesHeading           1240
#define IDC_MemoNotes                   1241
#define IDC_ButtonNotesSave             1242
#define IDC_ButtonNotesClear            1243

// ---- Tools page (IDD_PAGE_TOOLS) ---------------------------------------------------------------
#define IDC_LabelToolsHeading           1300
#define IDC_GroupBoxToolsCRC            1301
#define IDC_ButtonToolsOpenFile         1302   // "&File"
#define IDC_LabelToolsFileName          1303   // "FileName:"
#define IDC_EditToolsFileName           1304
#define IDC_ButtonToolsCRCFileCheck     1305   // "&CRC"
#define IDC_LabelToolsCRC               1306   // "CRC of File:"
#define IDC_EditToolsCRC                1307
#define IDC_GroupBoxToolsTest           1308
#define IDC_ButtonToolsTestLock         1309
#define IDC_ButtonToolsSimulate         1310
#define IDC_GroupBoxToolsCode           1311
#define IDC_LabelToolsCodeNote          1312   // "NOTE: Sample code only."
#define IDC_MemoToolsCode               1313
#define IDC_ButtonToolsCode             1314
#define IDC_RadioGroupToolsLanguage     1328   // block of 16

// ---- Quick Start page (IDD_PAGE_QUICKSTART) ----------------------------------------------------
#define IDC_Label30                     1400   // page heading
#define IDC_Label52                     1401
#define IDC_Label42                     1402   // step (3)
#define IDC_Label43                     1403   // step (4)
#define IDC_Label45                     1404   // step (6)
#define IDC_Label46                     1405   // step (7)
#define IDC_Label48                     1406   // step (8)
#define IDC_Label47                     1407   // step (10)
#define IDC_GroupBoxQuickStart          1408
#define IDC_Label39                     1409
#define IDC_EditQuickStartCallingProgram 1410
#define IDC_Label38                     1411
#define IDC_EditQuickStartURL           1412
#define IDC_Label53                     1413
#define IDC_ButtonQuickStartAll         1414
#define IDC_Label50                     1415   // link "(7) Review Messages" (SS_NOTIFY)
#define IDC_Label54                     1416
#define IDC_ButtonQuickStartTestLock    1417
#define IDC_Label51                     1418   // link "(10) Use Tools" (SS_NOTIFY)
#define IDC_CheckBox1                   1419

// ---- About box (IDD_ABOUT); its OK button is IDOK ------------------------------------------
#define IDC_ProgramIcon                 2000
#define IDC_Label1                      2001
#define IDC_Label2                      2002
#define IDC_Label5                      2003
#define IDC_Label7                      2004
#define IDC_Label6                      2005
#define IDC_Bevel1                      2006
#define IDC_PhysMem                     2007
#define IDC_Label4                      2008
#define IDC_FreeRes                     2009
// "Memory Available to Windows:" is IDC_Label3 (the name the Lock heading also carries)

// ---- Settings dialog (IDD_SETTINGS); ButtonOK is IDOK, ButtonCancel is IDCANCEL ---------------
#define IDC_LabelSettingsTitle          2100
#define IDC_LabelPathProject            2101
#define IDC_EditPathProject             2102
#define IDC_ButtonProjPath              2103
#define IDC_LabelPathUserExe            2104   // hidden
#define IDC_EditPathUserExe             2105   // hidden
#define IDC_ButtonUserPath              2106   // hidden
#define IDC_LabelPathApp                2107   // hidden
#define IDC_EditPathApp                 2108   // hidden
#define IDC_ButtonAppPath               2109   // hidden
#define IDC_RadioGroupQuickStart        2112   // block of 16
#define IDC_RadioGroupBrowser           2128   // block of 16; hidden and disabled

// ---- Commands ----------------------------------------------------------------------------------
#define IDM_FIRST                40001
#define IDM_FileNew1             40001
#define IDM_FileNewAll1          40002
#define IDM_FileOpen1            40003
#define IDM_FileOpenAll1         40004
#define IDM_FileSave1            40005
#define IDM_FileSaveProject      40006
#define IDM_FileSaveAs1          40007
#define IDM_FileSaveAll1         40008
#define IDM_FilePrint1           40009
#define IDM_FilePrintSetup1      40010
#define IDM_FileExit1            40011
#define IDM_EditUndo1            40012
#define IDM_EditCut1             40013
#define IDM_EditCopy1            40014
#define IDM_EditPaste1           40015
#define IDM_EditDelete1          40016
#define IDM_EditSelectAll1       40017
#define IDM_ActionPageLock       40018
#define IDM_ActionMessages       40019
#define IDM_ActionLockBatchFile  40020
#define IDM_ActionTools          40021
#define IDM_ActionQuickStart     40022
#define IDM_ActionPageNotes      40023
#define IDM_ActionFont           40024
#define IDM_ActionSettings       40025
#define IDM_BrowseURL1           40026
#define IDM_DownLoadURL1         40027
#define IDM_SendMail1            40028
#define IDM_HelpContents1        40029
#define IDM_HelpIndexAction1     40030
#define IDM_HelpOnHelp1          40031
#define IDM_HelpOnWeb            40032
#define IDM_HelpEMail            40033
#define IDM_HelpAbout            40034
#define IDM_HelpTopicSearch1     40035
#define IDM_LAST                 40035
