# The aquarium over settings that list the user's own files, and the dialogs
# of those lists opened from the menu. Source it after common.bash,
# interaction.bash and run_checks.bash.

# Starts the program, its frames counted, over the still settings with the
# section on standard input added, and waits for its tank to move; $1 names
# the tank in the failure.
start_with_own_files() {
    write_still_settings
    cat >>"$STORAGE/VornaSet.ini"
    start_counted
    wait_for_window VornaFishScr >/dev/null || fail "no aquarium window"
    poll 30 0.5 frames_move || fail "$1 does not move"
}

# The same with the one picture $1 for the background, shown.
start_with_one_picture() {
    start_with_own_files "the tank" <<SETTINGS
[Custom Images]
OwnImage=1
ImageSum=1
ImageList0=$1
SETTINGS
}

# Opens the dialog called $2 with menu item $1 (the menu at 800,400) and,
# once it has had a second to settle, leaves its id in DIALOG; $3 names it
# in the failure.
dialog_from_menu() {
    choose_menu_item "$1" 800 400 || fail "no menu"
    DIALOG=$(wait_for_window "$2" 20) || fail "$3 did not appear"
    sleep 1
}

# The background dialog's "Add Image" (template 248 x 135 units, the button
# at 7,117 50 x 11), from the menu.
add_image() {
    dialog_from_menu 3 "Custom Background - Vornarium 1.0" "the background dialog"
    click_unit "$DIALOG" 32 122 248 135
}
