#!/bin/sh
# The two reports as the windows print them, in English with metric units,
# in German with US units and in Japanese: each filled spreadsheet is opened
# by LibreOffice and converted to PDF, and each PDF (LibreOffice's and the
# program's own) must hold chosen texts of the report.
# usage: libreoffice_reports.sh <report_files program> <program folder>
# Exit status 77 (skipped) when LibreOffice or pdftotext is missing.
set -eu
tool=$1
dist=$2
command -v soffice >/dev/null 2>&1 || { echo "soffice is not installed"; exit 77; }
command -v pdftotext >/dev/null 2>&1 || { echo "pdftotext is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A program folder with the data, the templates and a Def.ini of its own,
# written from the printf format $2.
folder() {
  mkdir -p "$work/$1"
  cp -r "$dist/Model.pra" "$dist/Price.pra" "$dist/Convert.pra" "$dist/Conf" "$dist/Template" "$work/$1/"
  # shellcheck disable=SC2059
  printf "$2" > "$work/$1/Def.ini"
}

# expect <pdf> <text>...: every text is in the PDF's text.
expect() {
  pdf=$1
  shift
  pdftotext -layout "$pdf" "$pdf.txt"
  for text in "$@"; do
    if ! grep -qF -- "$text" "$pdf.txt"; then
      echo "FAIL: \"$text\" is not in $pdf"
      failed=1
    fi
  done
}

check() {
  name=$1
  codepage=$2
  shift 2
  mkdir -p "$work/$name/out" "$work/$name/lo"
  VENTSIZER_CODEPAGE=$codepage "$tool" "$work/$name" "$work/$name/out"
  for report in Selection Calculation; do
    # A private profile: no user settings, no first-start dialogs, no lock.
    timeout 180 soffice -env:UserInstallation="file://$work/profile" --headless --norestore \
      --convert-to pdf --outdir "$work/$name/lo" "$work/$name/out/$report.xltx" >"$work/$name/lo/$report.log" 2>&1 || {
      echo "FAIL: LibreOffice could not convert $name/$report.xltx"
      cat "$work/$name/lo/$report.log"
      failed=1
    }
    [ -s "$work/$name/lo/$report.pdf" ] || { echo "FAIL: no PDF from $name/$report.xltx"; failed=1; }
  done
  for pdf in "$work/$name/lo/Selection.pdf" "$work/$name/out/Selection.pdf"; do
    [ -s "$pdf" ] && expect "$pdf" "$1" "$2" "$3"
  done
  for pdf in "$work/$name/lo/Calculation.pdf" "$work/$name/out/Calculation.pdf"; do
    [ -s "$pdf" ] && expect "$pdf" "$4" "$5" "$6"
  done
}

folder en ''
check en CP1252 "1.Selected Aerivo model & Fan Speed" "3.Psychromelric Points" "(kJ/kg)" \
  "3.Pay Back" "Outdoor air load" "This calculated value is an approximate value"

folder de '[Form11]\r\nLanguage=Deutsch\r\n[Form4]\r\nTemperature=1\r\nPressure=2\r\nAirflow=2\r\nEnthalpy=2\r\n'
check de CP1252 "2.Auswahlbedingungen" "3.Luftzustand" "°F" \
  "Außenluftlast" "°F" "Amortisation"

# Def.ini holds the language's name in the Japanese code page.
folder ja '[Form11]\r\nLanguage=\223\372\226\173\214\352\r\n'
check ja CP932 "2.選定条件" "3.空気状態" "(kJ/kg)" \
  "外気負荷" "(kW)" "3."

# Keep the pictures of the pages for a look when asked to.
if [ -n "${REPORT_PAGES_DIR:-}" ]; then
  mkdir -p "$REPORT_PAGES_DIR"
  for name in en de ja; do
    for pdf in "$work/$name"/lo/*.pdf "$work/$name"/out/*.pdf; do
      base=$(basename "$(dirname "$pdf")")-$(basename "$pdf" .pdf)
      command -v pdftoppm >/dev/null 2>&1 && pdftoppm -png -r 70 "$pdf" "$REPORT_PAGES_DIR/$name-$base"
    done
  done
fi
exit $failed
