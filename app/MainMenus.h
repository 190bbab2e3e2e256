#pragma once
// The main window's menus, tool bars and the register grid's context menu,
// built from the window's and the register view's actions.
class RegisterView;
class Tfrm_Main;

void BuildMainMenus(Tfrm_Main& window, RegisterView& view);
