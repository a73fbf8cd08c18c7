// Random operations on a table, each checked against a plain list.
#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "TableFixture.h"

namespace keelhall {
namespace {

struct TRow {
  int id = 0;
  int serial = 0;
  int key = 0;
  std::wstring memo;
};

// What a user expects of a table, with no buffers and no cursor apart from the current row.
struct TModel {
  std::vector<TRow> rows;
  int current = -1;  // when no row is visible
  bool bof = true, eof = true;
  int hidden_divisor = 0;  // the filter hides the multiples of this
  int last_id = INT32_MIN, last_serial = 0;

  std::optional<TRow> draft;
  bool inserting = false, modified = false;
  int draft_index = 0;

  int Count() const { return static_cast<int>(rows.size()); }
  bool Visible(int index) const { return hidden_divisor == 0 || rows[index].key % hidden_divisor != 0; }
  int Seek(int from, int step) const {
    for (int i = from; i >= 0 && i < Count(); i += step)
      if (Visible(i)) return i;
    return -1;
  }
  void Settle(int near_index, int step = 1) {
    current = Seek(near_index, step);
    if (current < 0) current = Seek(near_index - step, -step);
    bof = eof = current < 0;
  }

  void Begin(bool insert, int index) {
    inserting = insert;
    draft_index = index;
    draft = insert ? TRow{} : rows[index];
    modified = false;
  }
  void Finish(bool post) {
    if (!draft) return;
    if (post && inserting) {
      draft->id = ++last_id;
      draft->serial = ++last_serial;
      rows.insert(rows.begin() + draft_index, *draft);
    } else if (post) {
      rows[draft_index] = *draft;
    }
    draft.reset();
    Settle(draft_index);
  }
  void Browse() { Finish(modified); }

  void Append() {
    Browse();
    Begin(true, Count());
    bof = false;
    eof = true;
  }
  void Insert() {
    Browse();
    Begin(true, std::max(current, 0));
  }
  void Edit() {
    if (!draft) current < 0 ? Insert() : Begin(false, current);
  }
  void Delete() {
    if (draft && inserting) return Finish(false);
    draft.reset();
    rows.erase(rows.begin() + current);
    if (rows.empty()) last_id = INT32_MIN;
    Settle(std::min(current, Count() - 1), -1);
  }
  void GoToEnd(bool last) {
    Browse();
    last ? Settle(Count() - 1, -1) : Settle(0);
    (last ? eof : bof) = true;
  }
  void MoveBy(int distance) {
    Browse();
    const int step = distance > 0 ? 1 : -1;
    if (distance == 0 || (step > 0 ? eof : bof)) return;
    bof = eof = false;
    for (; distance != 0 && Seek(current + step, step) >= 0; distance -= step)
      current = Seek(current + step, step);
    (step > 0 ? eof : bof) = distance != 0;
  }
  bool Locate(int key) {
    Browse();
    if (current < 0) return false;
    if (rows[current].key == key) return true;
    int found = Seek(0, 1);
    while (found >= 0 && rows[found].key != key) found = Seek(found + 1, 1);
    Settle(found >= 0 ? found : current);
    bof = found >= 0 && found == Seek(0, 1);
    return found >= 0;
  }
  void GotoBookmark(int id) {
    Browse();
    const int index = static_cast<int>(std::ranges::find(rows, id, &TRow::id) - rows.begin());
    if (index < Count() && Visible(index)) Settle(index);
  }
};

class ModelTest : public TableFixture {
 protected:
  ModelTest() {
    table_.FieldDefs().Add(L"Serial", ftAutoInc);
    table_.FieldDefs().Add(L"Key", ftInteger);
    table_.FieldDefs().Add(L"Memo", ftMemo);
    table_.Open();
  }

  int Random(int count) { return static_cast<int>(random_() % count); }

  void Change() {
    table_.Edit();
    model_.Edit();
    model_.draft->key = Random(30);
    model_.draft->memo = std::wstring(Random(3) * 20, L'a' + Random(26));
    model_.modified = true;
    Field(L"Key").SetAsInteger(model_.draft->key);
    Field(L"Memo").SetAsString(model_.draft->memo);
  }

  void Filter(int divisor) {
    table_.SetFiltered(false);
    table_.SetOnFilterRecord(
        [this, divisor](TDataSet&, bool& accept) { accept = Field(L"Key").AsInteger() % divisor != 0; });
    table_.SetFiltered(divisor != 0);
    model_.Browse();
    if (std::exchange(model_.hidden_divisor, divisor) != 0 || divisor != 0) model_.GoToEnd(false);
  }

  void Delete() {
    if (model_.current < 0 && !model_.draft) {
      EXPECT_THROW(table_.Delete(), EDatabaseError);
      return;
    }
    table_.Delete();
    model_.Delete();
  }

  void Step(bool shrinking) {
    const int n = Random(1000);
    switch (Random(shrinking ? 24 : 15)) {
      case 0:
        table_.Append(), model_.Append();
        break;
      case 1:
        table_.Insert(), model_.Insert();
        break;
      case 2:
        table_.Edit(), model_.Edit();
        break;
      case 3:
      case 4:
      case 5:
        Change();
        break;
      case 6:
        if (model_.draft) table_.Post(), model_.Finish(true);
        break;
      case 7:
        table_.Cancel(), model_.Finish(false);
        break;
      case 8:
        table_.MoveBy(n % 7 - 3), model_.MoveBy(n % 7 - 3);
        break;
      case 9:
        n % 2 ? table_.Last() : table_.First(), model_.GoToEnd(n % 2);
        break;
      case 10:
        EXPECT_EQ(table_.Locate(L"Key", n % 30 + 1), model_.Locate(n % 30 + 1));
        break;
      case 11:
        table_.GotoBookmark(bookmarks_[n % 16]), model_.GotoBookmark(bookmarks_[n % 16]);
        break;
      case 12:
        table_.SetRecNo(n % 40);
        if (n % 40 >= 1 && n % 40 <= model_.Count()) model_.Browse(), model_.Settle(n % 40 - 1);
        break;
      case 13:
        if (n < 200) Filter(n % 2 ? 0 : n % 3 + 1);
        break;
      default:
        Delete();
    }
    if (const TBookmark bookmark = table_.GetBookmark(); bookmark && n % 5 == 0)
      bookmarks_[Random(16)] = *bookmark;
  }

  void Compare() {
    ASSERT_EQ(table_.GetRecordCount(), model_.Count());
    ASSERT_EQ(table_.State(), !model_.draft ? dsBrowse : model_.inserting ? dsInsert : dsEdit);
    ASSERT_EQ(table_.Bof(), model_.bof);
    ASSERT_EQ(table_.Eof(), model_.eof);
    const TRow shown = model_.draft.value_or(model_.current < 0 ? TRow{} : model_.rows[model_.current]);
    ASSERT_EQ(Field(L"Serial").AsInteger(), shown.serial);
    ASSERT_EQ(Field(L"Key").AsInteger(), shown.key);
    ASSERT_EQ(Field(L"Memo").AsString(), shown.memo);
    ASSERT_EQ(table_.GetBookmark().value_or(0), shown.id);
    if (shown.id != 0) {
      ASSERT_EQ(table_.GetRecNo(), model_.current + 1);
    }
  }

  TModel model_;
  std::mt19937 random_{20240101};
  std::vector<int> bookmarks_ = std::vector<int>(16);
};

TEST_F(ModelTest, ALongRandomRunAgreesStepByStep) {
  int most = 0, times_emptied = 0;
  for (int step = 0; step < 200'000; ++step) {
    const int count = model_.Count();
    Step(/*shrinking=*/step / 2000 % 2 == 1);
    Compare();
    ASSERT_FALSE(HasFailure()) << "step " << step;
    most = std::max(most, model_.Count());
    times_emptied += count > 0 && model_.Count() == 0;
  }
  EXPECT_GT(most, 50);
  EXPECT_GT(times_emptied, 50);
}

}  // namespace
}  // namespace keelhall
