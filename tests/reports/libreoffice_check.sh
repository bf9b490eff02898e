#!/usr/bin/env bash
# Fills both shipped report templates with fill_template, has LibreOffice
# print them to PDF and save them as CSV, and checks chosen texts and
# values: a workbook the filler writes must open in a spreadsheet program
# with its numbers formatted by the template.
#   libreoffice_check.sh FILL_TEMPLATE DIST_DIR
# Skips (77) without soffice or pdftotext. VS_KEEP_DIR=folder keeps the
# filled workbooks and PDFs there, to be looked at.
set -uo pipefail
fill=$1
dist=$2
command -v soffice >/dev/null || { echo "soffice is missing: skipped"; exit 77; }
command -v pdftotext >/dev/null || { echo "pdftotext is missing: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=${VS_KEEP_DIR:-$work/out}
mkdir -p "$out"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Small framed pictures, stretched to the places the program fills.
base64 -d > "$work/blue.png" <<'PNG'
iVBORw0KGgoAAAANSUhEUgAAABgAAAAOCAIAAAC6mkspAAAAU0lEQVR42mNgYGigEmJoOHHnP4QDZJCHEAYh8RuoYBBclDoGkeE0nAaRahwBg4j3KVEGEeM0Yg0iaBxpBuExjhyDsAYc+QahOY0ig5CNgxpEFQQARcCvWIWzIcMAAAAASUVORK5CYII=
PNG
base64 -d > "$work/green.png" <<'PNG'
iVBORw0KGgoAAAANSUhEUgAAABgAAAAOCAIAAAC6mkspAAAAU0lEQVR42mNgSGGgDgLiS18vQThABnkIYRCCT5Zx6AbBRaljEBlOw2kQqcYRMIh4nxJlEDFOI9YggsaRZhAe48gxCGvAkW8QmtMoMgjZOKhBVEEAap6brsURg/MAAAAASUVORK5CYII=
PNG

# Each block of the selection sheet: its title, then four labels and values.
selection=(
  B7=Selected\ unit B8=AV\ 40\ x\ 2\ units C8=1500\ rpm
  E8=Airflow E9=External\ pressure E10=Supply F8=1234.56 F9=250.04 F10=Left
  B12=Unit\ data B13=Casing C13=0.1 B14=Motor C14=EC\ 3\ x\ 400\ V B15=Weight C15=412
  E13=Sound\ power E14=Filter\ class F13=12.6 F14=7
  B17=Air\ conditions
)
for top in 18 23 28 33; do
  selection+=("B$top=Point $top" "B$((top + 1))=Temperature" "B$((top + 2))=Relative humidity"
              "B$((top + 3))=Absolute humidity" "B$((top + 4))=Enthalpy"
              "C$((top + 1))=21.5" "C$((top + 3))=7.25" "C$((top + 4))=39.8")
  if [ $top = 23 ] || [ $top = 33 ]; then selection+=("C$((top + 2))='55 %"); else selection+=("C$((top + 2))=48.5"); fi
done
selection+=(E18=Point\ 5 E19=Temperature E20=Relative\ humidity E21=Absolute\ humidity E22=Enthalpy
            F19=-5 F20="'90 %" F21=2.4 F22=1.1 B39=Psychrometric\ chart)

calculation=(
  B7=Annual\ energy B8=Location C8=Frankfurt G8=Supply H8=Extract F9=Unit G9=AV\ 40 H9=7.26 F10=Heater G10=Water H10=3.04
  B12=Operating\ hours B14=Heating F14=Cooling C14=Day D14=Night G14=Day H14=Night
  B15=Hours C15=2100 D15=1400 B16=Energy\ MWh C16=12.5 D16=4.25 F15=Hours G15=600 H15=200 F16=Energy\ MWh G16=3.14 H16=0.96
  B18=Recovered F18=Recovered C18=Day D18=Night G18=Day H18=Night
  B19=Energy\ MWh C19=10.2 D19=3.3 B20=Share C20=0.81 D20=0.78 F19=Energy\ MWh G19=2.346 H19=0.5 F20=Share G20=0.61 H20=0.52
  B22=Costs B23=Heating\ costs C23=1234.4 D23=567.8 B24=Cooling\ costs C24=321 D24=89 B25=Total C25=1555.4 D25=656.8
  B27=Savings B28=Per\ year C28=2100 D28=850 B29=Pay-back\ years C29=3.2 D29=6.1
  B31=Investment B32=Unit C33=With\ recovery D33=Without B34=Price C34=12500 D34=8000 B35=Delivery C35=4\ weeks D35=2\ weeks
  C37=Result D37=Check C38=Year D38=Month B39=Break-even C39=2028 D39=March B40=Interest "C40='3.5 %" D40=fixed B41=Inflation "C41='2 %" D41=fixed
  "B59=Prices are indicative and exclude taxes. The figures rest on the climate data of the chosen location and the stated operating hours; they are not a guarantee."
)

# run NAME: fills Template/NAME.xltx with the cells and pictures given after it
run() {
  local name=$1; shift
  if ! "$fill" "$dist/Template/$name.xltx" "$out/$name.xltx" --tidy "$@"; then
    fail "$name: fill_template failed"
    return
  fi
  # The CSV filter's options: comma, double quote, UTF-8, from line 1, and
  # (the 9th) each cell as shown, so the template's number formats apply.
  local kind
  for kind in pdf 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true'; do
    timeout 180 soffice "-env:UserInstallation=file://$work/profile" --headless --norestore \
      --convert-to "$kind" --outdir "$out" "$out/$name.xltx" >"$work/soffice.log" 2>&1 ||
      { fail "$name: soffice did not convert to ${kind%%:*}"; cat "$work/soffice.log"; }
    [ -s "$out/$name.${kind%%:*}" ] || fail "$name: no ${kind%%:*} written"
  done
  pdftotext -layout "$out/$name.pdf" "$out/$name.txt" || fail "$name: pdftotext failed"
}

# expect_text NAME TEXT: the PDF shows TEXT
expect_text() { grep -qF -- "$2" "$out/$1.txt" || fail "$1: the PDF does not show \"$2\""; }
# expect_cell NAME ROW COLUMN VALUE: the CSV's cell (1-based) reads VALUE, as formatted
expect_cell() {
  local got
  got=$(python3 -c 'import csv,sys; rows=list(csv.reader(open(sys.argv[1], encoding="utf-8", errors="replace"))); r,c=int(sys.argv[2]),int(sys.argv[3]); print(rows[r-1][c-1] if r<=len(rows) and c<=len(rows[r-1]) else "<none>")' "$out/$1.csv" "$2" "$3")
  [ "$got" = "$4" ] || fail "$1: CSV row $2 column $3 is \"$got\", not \"$4\""
}

run Selection "${selection[@]}" \
  "--picture=E27,-15,-7,247,144,$work/blue.png" "--picture=B40,0,0,525,300,$work/green.png"
for t in Aerivo "Selected unit" "AV 40 x 2 units" "1500 rpm" "Psychrometric chart" "EC 3 x 400 V"; do expect_text Selection "$t"; done
expect_cell Selection 8 3 "1500 rpm"
expect_cell Selection 8 6 "1234.6"     # 0.0
expect_cell Selection 9 6 "250.0"      # 0.0 keeps its decimal
expect_cell Selection 13 3 "0.1"       # General
expect_cell Selection 13 6 "13"        # whole
expect_cell Selection 25 3 "55 %"      # a text where the other blocks have a number
expect_cell Selection 20 6 "90 %"
expect_cell Selection 19 6 "-5"

run Calculation "${calculation[@]}" \
  "--picture=F22,0,0,130,157,$work/blue.png" "--picture=F22,135,0,130,157,$work/green.png" \
  "--picture=B43,0,0,446,156,$work/blue.png"
for t in Aerivo "Annual energy" Frankfurt "Break-even" "Prices are indicative"; do expect_text Calculation "$t"; done
expect_cell Calculation 9 8 "7.3"       # 0.0
expect_cell Calculation 19 7 "2.35"     # 0.00
expect_cell Calculation 19 8 "0.50"
expect_cell Calculation 23 3 "1234"     # whole
expect_cell Calculation 15 3 "2100"     # General
expect_cell Calculation 40 3 "3.5 %"

if [ "$failures" -gt 0 ]; then
  echo "libreoffice_check: $failures checks failed"
  exit 1
fi
echo "LibreOffice opened, printed and saved both filled templates"
