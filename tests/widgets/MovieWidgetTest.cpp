// The picture sequence widget: sequences from the image library or the path prefix, the choice
// between them, restarts, and the playback speed kept for sequences loaded later.
#include "Widgets/CMovieWidget.h"

#include "WidgetFixtures.h"

#include <QFile>
#include <QMovie>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Two sequences of the built-in image library.
const QString kTwoSequences = QStringLiteral("GalleryReels.gif;GallerySweep.gif");
}  // namespace

// The list alone loads both sequences but chooses none: the index stays -1 and movie() is null
// until init() picks sequence 0. After that toggleMovie(true) selects index 1 and
// toggleMovie(false) goes back to 0.
TEST(MovieWidget, LoadsSequencesFromTheImageLibraryAndPlaysTheChosenOne)
{
  CMovieWidget widget;
  EXPECT_EQ(widget.sizeHint(), QSize(530, 37));
  // The two extra semicolons add two empty names, which must neither count as sequences nor come
  // back in the list.
  widget.setImageFileNameList(kTwoSequences + ";;");
  EXPECT_EQ(widget.imageFileNameList(), kTwoSequences) << "empty names are dropped";
  ASSERT_EQ(widget.movieCount(), 2);
  EXPECT_TRUE(widget.movieAt(0)->isValid());
  EXPECT_TRUE(widget.movieAt(1)->isValid());
  EXPECT_EQ(widget.currentMovie(), -1) << "nothing shown before a choice";
  EXPECT_EQ(widget.movie(), nullptr);

  widget.init();
  EXPECT_EQ(widget.currentMovie(), 0);
  EXPECT_EQ(widget.movie(), widget.movieAt(0));
  EXPECT_EQ(widget.movieAt(0)->state(), QMovie::Running);
  EXPECT_EQ(widget.size(), QSize(530, 37));
  // It plays: frames follow one another.
  const int start = widget.movieAt(0)->currentFrameNumber();
  // Any other frame number will do, not only a higher one, so a sequence that wraps round to its
  // start also passes.
  ASSERT_TRUE(runUntil([&] { return widget.movieAt(0)->currentFrameNumber() != start; }));

  widget.toggleMovie(true);
  EXPECT_EQ(widget.currentMovie(), 1);
  EXPECT_EQ(widget.movie(), widget.movieAt(1));
  EXPECT_EQ(widget.movieAt(1)->state(), QMovie::Running);
  EXPECT_NE(widget.movieAt(0)->state(), QMovie::Running);
  widget.toggleMovie(false);
  EXPECT_EQ(widget.currentMovie(), 0);
}

TEST(MovieWidget, ToggleWithOneSequenceChangesNothingAndTheSameChoiceDoesNotRestart)
{
  CMovieWidget widget;
  widget.setImageFileNameList("GalleryReels.gif");
  widget.init();
  QMovie* movie = widget.movieAt(0);
  // Frame 2 or later is needed first: a restart would go back to the start, and only then does the
  // check below notice it.
  ASSERT_TRUE(runUntil([&] { return movie->currentFrameNumber() >= 2; }));
  widget.toggleMovie(true);
  EXPECT_EQ(widget.currentMovie(), 0);
  const int frame = movie->currentFrameNumber();
  widget.setCurrentMovie(0);
  EXPECT_GE(movie->currentFrameNumber(), frame) << "not restarted";

  WarningCatcher warnings;
  // An index of -2 is refused with a warning and the choice stays at 0.
  widget.setCurrentMovie(-2);
  EXPECT_TRUE(warnings.saw("index >= 0"));
  EXPECT_EQ(widget.currentMovie(), 0);

  // Reloading the list restarts the current sequence from its first frame.
  widget.setImageFileNameList("GallerySweep.gif");
  EXPECT_EQ(widget.currentMovie(), 0);
  // QMovie reports -1 until it has read a frame, so both -1 and 0 count as the start.
  EXPECT_LE(widget.movieAt(0)->currentFrameNumber(), 0);
  EXPECT_EQ(widget.movieAt(0)->state(), QMovie::Running);
}

TEST(MovieWidget, HalfSpeedChosenBeforeTheNamesHoldsForSequencesLoadedLater)
{
  CMovieWidget widget;
  // No sequence exists yet, so the widget itself has to remember the speed. QMovie counts in
  // percent: 50 is half speed, 100 normal.
  widget.playBackSpeed(false);
  widget.setImageFileNameList(kTwoSequences);
  EXPECT_EQ(widget.movieAt(0)->speed(), 50);
  EXPECT_EQ(widget.movieAt(1)->speed(), 50);
  widget.playBackSpeed(true);
  EXPECT_EQ(widget.movieAt(0)->speed(), 100);
  EXPECT_EQ(widget.movieAt(1)->speed(), 100);
}

TEST(MovieWidget, ANameNotInTheLibraryIsReadFromThePathPrefix)
{
  QTemporaryDir dir;
  const QByteArray gif = CMovieWidget::loadSequence("GallerySweep.gif", QString());
  ASSERT_FALSE(gif.isEmpty());
  QFile file(dir.filePath("tapeOnDisk.mng"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(gif);
  // Closing flushes the bytes to disk before the widget reads the file.
  file.close();

  CMovieWidget widget;
  WarningCatcher warnings;
  widget.setImageFileNameList("tapeOnDisk.mng");
  // A name that cannot be found still gets an entry, only an invalid one.
  EXPECT_FALSE(widget.movieAt(0)->isValid()) << "not found without the prefix";
  EXPECT_TRUE(warnings.saw("\"pm\""));
  // The prefix alone reloads the names already given, and the new sequence replaces the invalid
  // one, so the count stays 1.
  widget.setPathPrefix(dir.path() + "/");
  ASSERT_EQ(widget.movieCount(), 1);
  EXPECT_TRUE(widget.movieAt(0)->isValid()) << "a GIF file named .mng plays by its contents";
  EXPECT_EQ(widget.pathPrefix(), dir.path() + "/");
}
