# Message boxes of a Windows program under Wine, for the scripts that drive
# one on the session's display (source this file after tests/test_lib.sh; the
# session's env must be loaded). A box is found by its caption, `$caption`
# (the program's name); its text comes from Wine's msgbox trace, which the
# program must run with (WINEDEBUG=-all,trace+msgbox, standard error to a
# file).

readonly kCloseLimit=10  # seconds for a box to close after the first Enter

# The id of the visible message box captioned $caption, or nothing.
find_box() { xdotool search --onlyvisible --name "^${caption}\$" 2> /dev/null | head -n 1; }

box_open() { xdotool search --onlyvisible --name "^${caption}\$" 2> /dev/null | grep -qx "$1"; }

# Presses Enter on box $1 until it closes (a key that comes before the box
# has the focus is lost). Fails after kCloseLimit seconds.
dismiss() {
  local box=$1 give_up=$((SECONDS + kCloseLimit)) presses=0 i
  while ((SECONDS < give_up)); do
    xdotool windowfocus "$box" key Return > /dev/null 2>&1
    presses=$((presses + 1))
    for i in 1 2 3 4 5 6 7 8 9 10; do
      if ! box_open "$box"; then
        echo "message box closed after $presses Enter at ${SECONDS}s"
        return 0
      fi
      sleep 0.1
    done
  done
  return 1
}

# photograph_and_dismiss BOX N PICTURE: what every box gets: box BOX, the Nth
# of the run, paints itself, the screen is saved to PICTURE, and Enter is
# pressed until the box closes. Returns 1 when it does not close.
photograph_and_dismiss() {
  local box=$1 number=$2 picture=$3
  sleep 0.2  # let the box paint itself
  import -window root "$picture" 2> /dev/null || fail "no screenshot of message box $number"
  dismiss "$box" || { fail "message box $number did not close on Enter within ${kCloseLimit}s"; return 1; }
}

# The texts the message boxes showed, from the msgbox trace in file $1 (the
# text after conversion to UTF-16, \xxxx escaped), as "Caption: text" lines
# in UTF-8.
shown_messages() {
  CAPTION=$caption perl -CS -ne '
    next unless /:trace:msgbox:MSGBOX_OnInit L"(.*)"$/;
    my $text = $1;
    my %escaped = (n => "\n", r => "\r", t => "\t");
    $text =~ s{\\(?:([0-9a-f]{4})|(.))}{defined $1 ? chr(hex $1) : ($escaped{$2} // $2)}ge;
    print "$ENV{CAPTION}: $text\n";' "$1"
}
