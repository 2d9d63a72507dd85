CREATE TABLE blague (idBlague INTEGER PRIMARY KEY, titre TEXT NOT NULL UNIQUE, texte TEXT NOT NULL, prefere TEXT NOT NULL DEFAULT 'non', creation TEXT NOT NULL);
CREATE TABLE mot_cle (idMotCle INTEGER PRIMARY KEY, nom TEXT NOT NULL UNIQUE);
CREATE TABLE a_pour_mot_cle (idBlague INTEGER NOT NULL, idMotCle INTEGER NOT NULL, PRIMARY KEY (idBlague, idMotCle));

-- Collection de départ de QuolibracLite.
-- Mots-clés (catégories) utilisés pour classer les blagues.
INSERT INTO mot_cle VALUES (1, 'Animaux');
INSERT INTO mot_cle VALUES (2, 'Toto');
INSERT INTO mot_cle VALUES (3, 'Médecins');
INSERT INTO mot_cle VALUES (4, 'Travail');
INSERT INTO mot_cle VALUES (5, 'Informatique');
INSERT INTO mot_cle VALUES (6, 'Devinettes');
INSERT INTO mot_cle VALUES (7, 'Histoires d''école');
INSERT INTO mot_cle VALUES (8, 'Famille');
INSERT INTO mot_cle VALUES (9, 'Sport');
INSERT INTO mot_cle VALUES (10, 'Monsieur et Madame');
INSERT INTO mot_cle VALUES (11, 'Restaurant');
INSERT INTO mot_cle VALUES (12, 'Absurde');

-- Blagues, chacune suivie de ses mots-clés.
INSERT INTO blague VALUES (1, 'Le caméléon chez le psy', 'Un caméléon consulte un psychiatre.
— Docteur, je ne sais plus qui je suis. Au salon je deviens beige, dans le jardin je deviens vert, à la plage je deviens jaune...
— C''est tout à fait normal pour un caméléon. Qu''est-ce qui vous inquiète ?
— Hier, je me suis assis sur le plaid écossais de ma belle-mère. Il m''a fallu trois heures pour m''en remettre.', 'non', '2005-01-24 18:56:23');
INSERT INTO a_pour_mot_cle VALUES (1, 1);
INSERT INTO a_pour_mot_cle VALUES (1, 3);

INSERT INTO blague VALUES (2, 'Toto économise l''énergie', 'La maîtresse : « Toto, pourquoi n''as-tu pas fait tes devoirs ? »
Toto : « C''est à cause de mon papa, madame. Il répète tout le temps qu''il faut économiser l''énergie pour sauver la planète. »
« Et quel rapport avec tes devoirs ? »
« Ben, pour faire des maths, il m''en faut énormément, de l''énergie. »', 'non', '2005-02-08 10:00:08');
INSERT INTO a_pour_mot_cle VALUES (2, 2);
INSERT INTO a_pour_mot_cle VALUES (2, 7);

INSERT INTO blague VALUES (3, 'La pile des urgents', 'Le nouveau stagiaire tend un dossier à son chef.
— On m''a dit que c''était urgent. Je le mets où ?
— Sur la pile des urgents.
— Et la pile des urgents, on la traite quand ?
— Quand elle devient très urgente. Il y a une pile pour ça, à côté de la photocopieuse. Elle sert surtout à la caler, d''ailleurs.
— Et les dossiers vraiment urgents ?
— Ceux-là, on attend qu''ils se règlent tout seuls. C''est encore ce qui marche le mieux pour eux.', 'non', '2005-02-28 08:41:25');
INSERT INTO a_pour_mot_cle VALUES (3, 4);

INSERT INTO blague VALUES (4, 'La souris du patron', 'Le soir, le chat de la maison discute avec le chien.
— Je ne comprends rien aux humains. Le mien est resté huit heures devant son ordinateur à jouer avec une souris.
— Et alors ?
— Et alors il ne l''a même pas mangée ! Tout ce travail pour rien. Moi, à sa place, je l''aurais attrapée en deux minutes et j''aurais eu tout l''après-midi pour dormir.', 'non', '2005-03-15 20:06:08');
INSERT INTO a_pour_mot_cle VALUES (4, 1);
INSERT INTO a_pour_mot_cle VALUES (4, 5);

INSERT INTO blague VALUES (5, 'Les combles des métiers', 'Quel est le comble pour un serrurier ? Ne pas avoir la clé du problème.
Quel est le comble pour un peintre en bâtiment ? Ne pas pouvoir voir ses clients en peinture.
Quel est le comble pour un vitrier ? Ne jamais voir clair dans ses affaires.
Quel est le comble pour un banquier ? Ne trouver aucun intérêt à son travail.', 'non', '2005-03-31 19:18:37');
INSERT INTO a_pour_mot_cle VALUES (5, 6);
INSERT INTO a_pour_mot_cle VALUES (5, 4);

INSERT INTO blague VALUES (6, 'On arrive bientôt ?', 'Départ en vacances, huit cents kilomètres de route. Au bout de dix minutes, une petite voix à l''arrière :
— On arrive bientôt ?
— Non.
Cinq minutes plus tard :
— Et là, on arrive bientôt ?
Le père, à bout de nerfs :
— Si j''entends encore une fois cette question, on fait demi-tour et on rentre à la maison !
Silence total pendant une demi-heure. Puis la petite voix :
— Papa... on est bientôt revenus ?', 'non', '2005-06-20 08:26:19');
INSERT INTO a_pour_mot_cle VALUES (6, 8);

INSERT INTO blague VALUES (7, 'Les congés de la poule', 'Une poule se présente au bureau du fermier pour négocier.
— Je ponds un œuf par jour depuis trois ans, sans un seul week-end. Je demande des congés payés.
Le fermier se gratte la tête.
— Je veux bien, mais qui va pondre pendant ton absence ?
— Aucun souci, j''ai tout prévu : j''ai formé le coq. Pour l''instant, il n''a rien pondu, mais il réveille tout le monde à l''heure.', 'non', '2005-06-20 14:05:31');
INSERT INTO a_pour_mot_cle VALUES (7, 1);
INSERT INTO a_pour_mot_cle VALUES (7, 4);

INSERT INTO blague VALUES (8, 'Six maladies graves', '— Docteur, j''ai lu sur internet que j''avais six maladies graves.
— Vous avez des symptômes ?
— Pas encore. Mais j''ai préféré prendre rendez-vous avant qu''ils arrivent, pour éviter la foule.
— Très bien. Je vais vous prescrire un traitement très efficace.
— Des antibiotiques ?
— Non : une panne de modem pendant quinze jours.', 'non', '2005-06-26 23:12:53');
INSERT INTO a_pour_mot_cle VALUES (8, 3);
INSERT INTO a_pour_mot_cle VALUES (8, 5);

INSERT INTO blague VALUES (9, 'Les progrès de l''équipe', '— Alors, cette saison, ton équipe de foot a fait des progrès ?
— D''énormes progrès !
— Vous avez gagné des matchs ?
— Pas encore. Mais on perd avec beaucoup moins d''écart. L''an dernier, on prenait dix buts par match ; cette année, seulement huit. L''entraîneur dit que si on continue comme ça, pour la saison 2012, on fait match nul.', 'non', '2005-07-15 21:08:18');
INSERT INTO a_pour_mot_cle VALUES (9, 9);

INSERT INTO blague VALUES (10, 'Un fils très grand', 'Monsieur et Madame Rafon ont un fils qui mesure déjà deux mètres à douze ans. Il mange des salades entières, il voit par-dessus la haie du voisin et, pour l''embrasser, sa grand-mère doit monter sur une chaise.
Comment s''appelle-t-il ?
Guy. Guy Rafon.', 'non', '2005-07-19 23:48:56');
INSERT INTO a_pour_mot_cle VALUES (10, 10);
INSERT INTO a_pour_mot_cle VALUES (10, 1);

INSERT INTO blague VALUES (11, 'Fait maison', '— Garçon, votre carte indique que tous les plats sont « faits maison ».
— Tout à fait, monsieur.
— Et c''est quelle maison, exactement ?
— Une très grande maison, monsieur, au bord de l''autoroute, avec deux cents employés. Elle a même son propre parking pour les camions de livraison.', 'non', '2005-07-23 18:08:39');
INSERT INTO a_pour_mot_cle VALUES (11, 11);

INSERT INTO blague VALUES (12, 'Le marteau sans douleur', 'Un homme entre dans une quincaillerie.
— Bonjour, je voudrais un marteau qui ne tape pas sur les doigts.
— Nous avons exactement ce qu''il vous faut, monsieur : un marteau en mousse. Garanti sans bleu.
— Et il enfonce bien les clous ?
— Ah non. Mais pour les doigts, vous aviez raison de demander : c''est ce qu''on fait de mieux.', 'non', '2005-08-22 10:45:38');
INSERT INTO a_pour_mot_cle VALUES (12, 12);

INSERT INTO blague VALUES (13, 'Le petit hibou puni', 'Le petit hibou rentre de l''école en pleurant.
— Qu''est-ce qui se passe, mon chéri ?
— La maîtresse m''a puni parce que je me suis endormi pendant la dictée.
— Mais enfin, pourquoi tu dormais ?
— Maman, l''école commence à huit heures et demie du matin ! Pour moi, c''est le milieu de la nuit ! Et en plus, la dictée parlait de souris, j''avais faim.', 'non', '2005-09-16 09:05:22');
INSERT INTO a_pour_mot_cle VALUES (13, 1);
INSERT INTO a_pour_mot_cle VALUES (13, 7);

INSERT INTO blague VALUES (14, 'Les fautes de Toto', 'La maîtresse rend les dictées.
— Toto, tu as exactement les mêmes fautes que ton voisin. Tu as copié sur lui ?
— Non, madame, c''est lui qui a copié sur moi !
— Et comment le sais-tu ?
— Parce que moi, mes fautes, je les ai faites tout seul. Et pour certaines, j''ai même beaucoup réfléchi.', 'non', '2005-09-22 12:57:29');
INSERT INTO a_pour_mot_cle VALUES (14, 2);
INSERT INTO a_pour_mot_cle VALUES (14, 7);

INSERT INTO blague VALUES (15, 'Le ronfleur', '— Docteur, mon mari ronfle tellement fort qu''il se réveille lui-même plusieurs fois par nuit.
— Je vois. Pour commencer, je lui conseillerais de dormir dans une autre pièce.
— Il a essayé. Maintenant, c''est le voisin du dessus qui tape au plafond.
— Et s''il dormait dans le garage ?
— Le chien ne veut pas. Il dit qu''il a besoin de silence pour monter la garde.', 'non', '2005-09-27 20:05:53');
INSERT INTO a_pour_mot_cle VALUES (15, 3);
INSERT INTO a_pour_mot_cle VALUES (15, 8);

INSERT INTO blague VALUES (16, 'Papi et le courriel', 'Mon grand-père a découvert le courriel. Depuis, il imprime chaque message, le plie en trois, le glisse dans une enveloppe et va le porter à la poste, pour être sûr qu''il arrive bien.
Je lui ai expliqué que ce n''était pas la peine, que le message était déjà arrivé.
— Je sais bien, m''a-t-il répondu. Mais comme ça, j''ai une promenade tous les jours et la factrice me donne les nouvelles du quartier. Ton internet, il ne fait pas ça.', 'non', '2005-10-21 18:00:15');
INSERT INTO a_pour_mot_cle VALUES (16, 5);
INSERT INTO a_pour_mot_cle VALUES (16, 8);

INSERT INTO blague VALUES (17, 'Les combles en série', 'Quel est le comble pour un musicien ? Se faire mettre à la porte pour une histoire de clé.
Quel est le comble pour un mathématicien ? Ne jamais trouver sa moitié.
Quel est le comble pour une horloge ? Être remontée contre tout le monde.
Quel est le comble pour un couvreur ? Accumuler les ardoises au café du coin.', 'non', '2005-10-27 09:25:16');
INSERT INTO a_pour_mot_cle VALUES (17, 6);

INSERT INTO blague VALUES (18, 'L''escargot propriétaire', 'Un escargot entre dans une agence immobilière.
— Bonjour, je voudrais faire estimer ma maison.
— Vous voulez la vendre ?
— Pas du tout, je la porte sur le dos depuis ma naissance et j''y suis très attaché. Mais mon voisin, la limace, n''arrête pas de dire que je vis au-dessus de mes moyens. Je veux juste un papier officiel pour lui clouer le bec.', 'non', '2005-10-30 18:09:27');
INSERT INTO a_pour_mot_cle VALUES (18, 1);
INSERT INTO a_pour_mot_cle VALUES (18, 12);

INSERT INTO blague VALUES (19, 'Toto en retard', 'Toto arrive à l''école avec une heure de retard.
— Toto, pourquoi es-tu en retard aujourd''hui ?
— C''est à cause de mon réveil, madame.
— Il n''a pas sonné ?
— Si, il a sonné. Mais il sonne tous les jours, alors j''ai voulu lui montrer que je n''étais pas obligé de lui obéir. Pour demain, on a fait la paix.', 'non', '2005-11-10 21:36:37');
INSERT INTO a_pour_mot_cle VALUES (19, 2);
INSERT INTO a_pour_mot_cle VALUES (19, 7);

INSERT INTO blague VALUES (20, 'Le marathon', '— Pourquoi est-ce que tu cours des marathons ?
— Pour me vider la tête.
— Et ça marche ?
— Parfaitement. Au trentième kilomètre, je ne me souviens même plus pourquoi je me suis inscrit. Au quarantième, j''ai oublié mon prénom. Et à l''arrivée, je m''inscris au suivant, parce que j''ai déjà oublié celui-ci.', 'non', '2005-11-14 10:19:46');
INSERT INTO a_pour_mot_cle VALUES (20, 9);

INSERT INTO blague VALUES (21, 'La carte des vins', '— Garçon, pourriez-vous m''apporter la carte des vins ?
Le serveur revient avec une carte routière et la déplie sur la table.
— Alors, monsieur, nous avons un bordeaux à six cents kilomètres, un bourgogne à trois cents, et un beaujolais juste après la sortie d''autoroute. Pour le rosé, il faut descendre jusqu''en Provence, mais le patron peut vous prêter sa voiture.', 'non', '2005-11-27 13:14:37');
INSERT INTO a_pour_mot_cle VALUES (21, 11);
INSERT INTO a_pour_mot_cle VALUES (21, 12);

INSERT INTO blague VALUES (22, 'La girafe a mal à la gorge', 'Une girafe entre dans le cabinet du médecin.
— Docteur, j''ai mal à la gorge.
Le médecin soupire, va chercher son escabeau, puis une échelle, puis téléphone à son voisin pour qu''il lui en prête une deuxième.
— Bon. Vous avez mal où, exactement ?
— Un peu partout.
— Alors installez-vous, on en a pour l''après-midi.', 'non', '2005-11-29 19:16:40');
INSERT INTO a_pour_mot_cle VALUES (22, 1);
INSERT INTO a_pour_mot_cle VALUES (22, 3);

INSERT INTO blague VALUES (23, 'Le bug bien rangé', 'Un programmeur arrive tout fier à la machine à café.
— J''ai enfin corrigé le bug qui nous empoisonnait depuis un mois !
— Bravo ! Et maintenant ?
— Maintenant, il y en a deux. Mais ils sont beaucoup mieux rangés, chacun dans son fichier.
— Et pour les corriger, tu comptes faire comment ?
— Je vais attendre qu''ils se battent entre eux.', 'non', '2005-11-30 19:02:22');
INSERT INTO a_pour_mot_cle VALUES (23, 5);
INSERT INTO a_pour_mot_cle VALUES (23, 4);

INSERT INTO blague VALUES (24, 'Une fille explosive', 'Monsieur et Madame Mitte ont une fille qui ne tient pas en place. Elle court partout, parle très fort, renverse tout sur son passage et, quand elle se met en colère, il vaut mieux se mettre à l''abri pour un bon moment.
Comment s''appelle-t-elle ?
Dina. Dina Mitte.', 'non', '2006-01-26 13:11:38');
INSERT INTO a_pour_mot_cle VALUES (24, 10);

INSERT INTO blague VALUES (25, 'Les épinards', 'Au dîner, Toto pousse ses épinards sur le bord de son assiette.
— Mange, lui dit son père, c''est bon pour grandir.
— Alors pourquoi tu n''en prends jamais, toi ?
— Parce que moi, j''ai fini de grandir.
Toto réfléchit un instant, puis repousse son assiette.
— Moi aussi, papa. Je viens de décider que ma taille me convenait très bien.', 'non', '2006-02-08 20:29:56');
INSERT INTO a_pour_mot_cle VALUES (25, 2);
INSERT INTO a_pour_mot_cle VALUES (25, 8);

INSERT INTO blague VALUES (26, 'Chez l''ophtalmologiste', '— Asseyez-vous et lisez-moi la première ligne du tableau.
— Quelle ligne ?
— Celle du tableau, sur le mur.
— Quel tableau ?
— Le tableau blanc, juste en face de vous.
— Quel mur ?
Le médecin pose ses papiers et se lève.
— Bon. Pour aujourd''hui, on va commencer par vous aider à retrouver la porte.', 'non', '2006-02-22 22:38:06');
INSERT INTO a_pour_mot_cle VALUES (26, 3);
INSERT INTO a_pour_mot_cle VALUES (26, 12);

INSERT INTO blague VALUES (27, 'Le poisson du jour', '— Garçon, il faut combien de temps pour le poulet rôti ?
— Vingt minutes, monsieur.
— Et pour le poisson du jour ?
— Ça dépend de la météo : le pêcheur n''est pas encore rentré. S''il y a du vent, je vous conseille plutôt de commander le poisson de demain.', 'non', '2006-03-11 21:42:29');
INSERT INTO a_pour_mot_cle VALUES (27, 11);

INSERT INTO blague VALUES (28, 'Le collègue à quatre pattes', 'Depuis que je travaille à la maison, mon chat est devenu mon collègue de bureau. Il dort pendant les conférences téléphoniques, il marche sur le clavier pour envoyer des courriels que personne ne comprend, il réclame à manger toutes les heures et il fait tomber les stylos de la table pour vérifier que la gravité fonctionne toujours.
Mon chef dit que c''est de loin l''employé le mieux adapté à l''entreprise.', 'non', '2006-04-04 08:46:14');
INSERT INTO a_pour_mot_cle VALUES (28, 4);
INSERT INTO a_pour_mot_cle VALUES (28, 1);
INSERT INTO a_pour_mot_cle VALUES (28, 5);

INSERT INTO blague VALUES (29, 'La pomme du professeur', 'Le professeur de physique tient une pomme au-dessus de son bureau.
— Si je lâche cette pomme, que va-t-il se passer ?
— Elle va tomber, monsieur.
— Très bien. Et pourquoi va-t-elle tomber ?
— Parce que vous l''aurez lâchée. Mais si vous voulez, on peut recommencer avec une banane, pour vérifier.', 'non', '2006-04-11 17:49:47');
INSERT INTO a_pour_mot_cle VALUES (29, 7);

INSERT INTO blague VALUES (30, 'Dupont ferme les yeux', '— Dupont ! Vous dormez au bureau !
— Pas du tout, chef. Je fermais les yeux pour mieux me concentrer sur le dossier Martin.
— Et vous ronfliez, aussi, pour vous concentrer ?
— Non, ça, c''était pour ne pas déranger les collègues avec mes réflexions. Quand on ronfle, personne n''ose venir poser de questions.', 'non', '2006-05-15 17:36:40');
INSERT INTO a_pour_mot_cle VALUES (30, 4);

INSERT INTO blague VALUES (31, 'La brosse à dents de Toto', '— Toto, tu t''es brossé les dents ?
— Oui, maman.
— Alors pourquoi ta brosse à dents est toute sèche ?
— Parce que je l''ai essuyée après, pour ne pas mouiller le lavabo.
— Et pourquoi le tube de dentifrice est encore plein ?
— Parce que j''ai fait attention à ne pas le gaspiller.
— Toto, tu es très fort pour l''organisation. Pour les mensonges, en revanche, il te reste des progrès à faire.', 'non', '2006-05-15 22:17:08');
INSERT INTO a_pour_mot_cle VALUES (31, 2);
INSERT INTO a_pour_mot_cle VALUES (31, 8);

INSERT INTO blague VALUES (32, 'Une blague pour toute la journée', 'Deux poissons rouges tournent dans leur bocal. Le premier raconte une blague, le second éclate de rire. Trente secondes plus tard, il la lui raconte de nouveau, et l''autre rit encore plus fort.
— Avec toi, c''est formidable, dit le premier. Une seule blague me suffit pour toute la journée.
— Quelle blague ? demande le second.', 'non', '2006-05-20 09:24:32');
INSERT INTO a_pour_mot_cle VALUES (32, 1);

INSERT INTO blague VALUES (33, 'Le train de Lyon', 'Le professeur de mathématiques écrit au tableau : « Un train part de Lyon à huit heures et roule à cent vingt kilomètres à l''heure. À quelle heure arrivera-t-il à Paris ? »
Un élève lève la main.
— Monsieur, c''est un TGV ou un train régional ?
— Quelle importance ?
— Pour un régional, il faut compter le retard, et pour ça, il nous manque des données.', 'non', '2006-05-27 13:48:41');
INSERT INTO a_pour_mot_cle VALUES (33, 7);

INSERT INTO blague VALUES (34, 'La réunion sur la réunion', 'Le directeur ouvre la séance :
— Mesdames et messieurs, nous sommes réunis aujourd''hui pour fixer la date de la prochaine réunion.
— Et si on n''arrive pas à se mettre d''accord ? demande un employé.
— Alors nous organiserons une réunion pour préparer cette réunion.
— Et pour préparer la réunion qui prépare la réunion ?
— Ne soyez pas négatif, Dupont. Pour ça, nous avons déjà une réunion tous les lundis.', 'non', '2006-06-06 11:47:22');
INSERT INTO a_pour_mot_cle VALUES (34, 4);
INSERT INTO a_pour_mot_cle VALUES (34, 12);

INSERT INTO blague VALUES (35, 'La machine de la salle de sport', 'Un homme s''inscrit dans une salle de sport.
— Je voudrais perdre dix kilos avant l''été. Quelle machine me conseillez-vous ?
Le coach l''emmène jusqu''au fond de la salle et lui montre le distributeur de barres chocolatées.
— Pour commencer, arrêtez d''utiliser celle-là. Pour les autres machines, on verra la semaine prochaine.', 'non', '2006-06-06 19:14:26');
INSERT INTO a_pour_mot_cle VALUES (35, 9);

INSERT INTO blague VALUES (36, 'Le post-it de sécurité', 'Le service informatique envoie une note à tout le personnel : « Pour des raisons de sécurité, ne notez jamais votre mot de passe sur un papier. »
Le lendemain, la moitié des écrans de l''étage portent un petit papier jaune : « Ne pas oublier : ne jamais noter le mot de passe (qui est toujours Lapin42). »', 'non', '2006-06-20 20:35:56');
INSERT INTO a_pour_mot_cle VALUES (36, 5);
INSERT INTO a_pour_mot_cle VALUES (36, 4);

INSERT INTO blague VALUES (37, 'Une maladie très rare', 'Le médecin examine son patient depuis une heure. Soudain, il se frotte les mains.
— Félicitations, vous avez une maladie extrêmement rare ! On ne sait pas la soigner, mais on écrit beaucoup d''articles dessus.
— Et c''est une bonne nouvelle, ça ?
— Pour moi, oui ! Grâce à vous, je vais peut-être être invité à un congrès à Nice.', 'non', '2006-07-22 09:08:59');
INSERT INTO a_pour_mot_cle VALUES (37, 3);

INSERT INTO blague VALUES (38, 'Le meuble en kit', 'Samedi matin, papa ouvre le carton de la nouvelle bibliothèque.
— D''après la notice, il faut deux heures pour la monter.
Samedi soir, il manque une planche. Dimanche, la porte est montée à l''envers. Lundi, maman retourne la notice : papa la lisait à l''envers depuis le début.
Mardi, la bibliothèque tient enfin debout. Il reste six vis sur la table.
— Ce n''est pas grave, dit papa, elles sont sûrement là pour le prochain meuble.', 'non', '2006-08-07 12:47:28');
INSERT INTO a_pour_mot_cle VALUES (38, 8);
INSERT INTO a_pour_mot_cle VALUES (38, 12);

INSERT INTO blague VALUES (39, 'Un élève studieux', 'Monsieur et Madame Tasse ont un fils qui révise tout le temps. Au petit déjeuner, il lit son manuel d''histoire ; dans le bus, il récite ses tables de multiplication ; et pour s''endormir, il se fait réciter la liste des départements.
Comment s''appelle-t-il ?
Paul. Paul Tasse.', 'non', '2006-08-11 21:06:48');
INSERT INTO a_pour_mot_cle VALUES (39, 10);
INSERT INTO a_pour_mot_cle VALUES (39, 7);

INSERT INTO blague VALUES (40, 'Le cheveu dans la soupe', '— Garçon, il y a un cheveu dans ma soupe !
— Impossible, monsieur, le chef n''a plus un seul cheveu depuis des années.
— Alors à qui est-il ?
— C''est justement ce que tout le monde se demande en cuisine. Le commis a vérifié, le plongeur aussi. Pour l''instant, le suspect numéro un, c''est la moustache du patron. Je vous apporte un autre bol pendant l''enquête ?', 'non', '2006-09-30 09:53:03');
INSERT INTO a_pour_mot_cle VALUES (40, 11);

INSERT INTO blague VALUES (41, 'Toto et les Alpes', '— Toto, montre-moi où se trouvent les Alpes.
— Je ne sais pas, madame.
— Comment, tu ne sais pas ? Elles sont pourtant sur la carte, juste derrière toi !
— Alors pourquoi vous me le demandez, si vous le savez déjà ? Moi, je croyais que c''était pour une vraie question.', 'non', '2006-10-07 11:42:35');
INSERT INTO a_pour_mot_cle VALUES (41, 2);
INSERT INTO a_pour_mot_cle VALUES (41, 7);

INSERT INTO blague VALUES (42, 'Le trou dans le CV', 'Un ours se présente à un entretien d''embauche.
— Votre CV est excellent, dit le recruteur. Mais je remarque un trou, chaque année, de novembre à mars.
— Ah, ça... C''est ma formation continue.
— Et en quoi consiste-t-elle ?
— Je travaille ma résistance au froid. Pour l''instant, je m''entraîne surtout les yeux fermés.', 'non', '2006-10-07 21:04:02');
INSERT INTO a_pour_mot_cle VALUES (42, 1);
INSERT INTO a_pour_mot_cle VALUES (42, 4);

INSERT INTO blague VALUES (43, 'Les devinettes de papi', 'Tous les dimanches, papi nous pose les mêmes devinettes et nous raconte les mêmes blagues. Et tous les dimanches, on fait semblant de chercher, pour lui faire plaisir.
— Quel arbre trouve-t-on à la boulangerie ? Le pin au chocolat !
— Quelle est la lettre la plus mouillée ? Le O, évidemment !
— Quel est le sport préféré des escargots ? La course de lenteur !
Et chaque fois, c''est lui qui rit le plus fort.', 'non', '2006-10-19 13:18:28');
INSERT INTO a_pour_mot_cle VALUES (43, 6);
INSERT INTO a_pour_mot_cle VALUES (43, 8);

INSERT INTO blague VALUES (44, 'Le vélo dans les côtes', 'Le dimanche, mon voisin fait du vélo avec le club du quartier. Je lui ai demandé pourquoi il descendait de son vélo dans chaque montée.
— C''est pour laisser souffler le vélo, m''a-t-il répondu. Il n''est plus tout jeune, tu comprends.
— Et dans les descentes, tu remontes dessus ?
— Évidemment. Pour qu''il se repose.', 'non', '2006-10-23 18:39:08');
INSERT INTO a_pour_mot_cle VALUES (44, 9);

INSERT INTO blague VALUES (45, 'La salade et la tarte', '— Pour moi, ce sera une salade verte. Sans vinaigrette, sans croûtons, sans fromage, sans rien.
— Très bien, madame. Et ensuite ?
— Une grosse part de tarte au citron meringuée, avec une boule de glace à la vanille. Et de la chantilly.
— Vous êtes sûre ?
— Évidemment. La salade, c''est pour la conscience. La tarte, c''est pour le moral.', 'non', '2006-10-25 09:18:04');
INSERT INTO a_pour_mot_cle VALUES (45, 11);

INSERT INTO blague VALUES (46, 'L''ordinateur de la famille', 'Monsieur et Madame Dinateur ont une fille qui sait tout et calcule plus vite que tout le monde. Elle ne se trompe jamais... sauf quand on lui demande de se dépêcher : là, elle se fige complètement, et il faut la redémarrer avec un chocolat chaud.
Pour son prénom, ses parents ont choisi Laure.
Laure Dinateur.', 'non', '2006-11-21 18:32:59');
INSERT INTO a_pour_mot_cle VALUES (46, 10);
INSERT INTO a_pour_mot_cle VALUES (46, 5);

INSERT INTO blague VALUES (47, 'Les bonbons de Toto', 'La maîtresse fait du calcul mental.
— Toto, tu as dix bonbons. Tu en donnes la moitié à ton camarade. Combien t''en reste-t-il ?
— Dix, madame.
— Non, Toto, tu n''as pas compris la question.
— Si, madame. C''est vous qui ne me connaissez pas : mes bonbons, je ne les donne à personne, même pas pour un bon point.', 'non', '2006-12-29 10:41:03');
INSERT INTO a_pour_mot_cle VALUES (47, 2);
INSERT INTO a_pour_mot_cle VALUES (47, 7);

INSERT INTO blague VALUES (48, 'Le dentiste et le devis', 'Le dentiste examine la bouche de son patient et commence à rédiger un devis.
— Alors, une couronne, deux plombages, un détartrage...
— Ça fait combien en tout ?
— Environ huit cents euros.
Le patient pâlit.
— Et si je me contentais de sourire moins ?
— Excellente idée. Pour ça, je vous conseille de relire le devis de temps en temps : c''est très efficace.', 'non', '2007-01-02 11:33:08');
INSERT INTO a_pour_mot_cle VALUES (48, 3);

INSERT INTO blague VALUES (49, 'La blague du patron', 'Le patron raconte la même blague à chaque pot de départ depuis quinze ans. Les employés la connaissent par cœur ; certains se mettent même à rire une seconde avant la fin, pour gagner du temps.
Un jour, un stagiaire qui ne la connaissait pas a osé dire qu''il ne la trouvait pas drôle.
Depuis, c''est lui qui est chargé de rire le premier. Il paraît que c''est très formateur.', 'non', '2007-01-04 14:35:26');
INSERT INTO a_pour_mot_cle VALUES (49, 4);

INSERT INTO blague VALUES (50, 'Les confitures de mamie', 'Ma grand-mère garde absolument tout : ses lettres, ses boutons, ses bouts de ficelle et, surtout, ses confitures.
Quand je lui ai expliqué qu''il fallait sauvegarder ses photos numériques pour ne pas les perdre, elle a hoché la tête d''un air entendu.
Le dimanche suivant, elle m''a montré fièrement l''étagère de la cave : l''appareil photo était dans un bocal bien fermé, avec une étiquette « Photos 2006 ».', 'non', '2007-01-11 17:28:27');
INSERT INTO a_pour_mot_cle VALUES (50, 5);
INSERT INTO a_pour_mot_cle VALUES (50, 8);
INSERT INTO a_pour_mot_cle VALUES (50, 12);

INSERT INTO blague VALUES (51, 'Conjugaison au présent', '— Lucas, conjugue-moi le verbe marcher au futur.
— Je marcherai, tu marcheras, il marchera...
— Très bien. Et au passé composé ?
— J''ai marché, tu as marché, il a marché...
— Parfait. Et maintenant, au présent ?
Lucas regarde autour de lui.
— Ben... je suis assis, madame. Pour le présent, il faudrait que je me lève.', 'non', '2007-02-20 14:09:10');
INSERT INTO a_pour_mot_cle VALUES (51, 7);

INSERT INTO blague VALUES (52, 'Le golfeur débutant', 'Après sa première partie de golf, un débutant demande au moniteur :
— Alors, comment trouvez-vous mon jeu ?
— Très intéressant. Mais je vous conseillerais plutôt le tennis.
— Ah bon ? Pourquoi ?
— Au tennis, il y a quelqu''un de l''autre côté pour vous renvoyer les balles. Ici, ça fait trois heures que je les cherche dans les buissons à votre place.', 'non', '2007-02-24 23:29:49');
INSERT INTO a_pour_mot_cle VALUES (52, 9);

INSERT INTO blague VALUES (53, 'Un garçon turbulent', 'Monsieur et Madame Issonne ont un fils qui enchaîne les bêtises : il cache les clés de son père, il dessine sur les murs, il met du sel dans le sucrier pour voir la tête des invités...
Ses parents ont voulu lui donner le même prénom que son cousin, un garçon très sage, pour qu''il prenne exemple sur lui. Ça n''a pas marché.
Comment s''appelle-t-il ?
Paul. Paul Issonne.', 'non', '2007-03-12 23:52:46');
INSERT INTO a_pour_mot_cle VALUES (53, 10);
INSERT INTO a_pour_mot_cle VALUES (53, 8);

INSERT INTO blague VALUES (54, 'Le réveil qui ne sonne pas', 'Mon voisin s''est acheté un réveil qui ne sonne pas.
— Pour quoi faire ? lui ai-je demandé.
— Pour les matins où je n''ai pas envie de me lever. Comme ça, si je suis en retard, ce n''est pas ma faute : c''est le réveil qui a décidé.
— Et les autres matins ?
— Les autres matins, je me lève tout seul, pour ne pas le vexer.', 'non', '2007-03-28 21:47:17');
INSERT INTO a_pour_mot_cle VALUES (54, 12);

INSERT INTO blague VALUES (55, 'Le contrôle surprise', '— Sortez une feuille, annonce la maîtresse : aujourd''hui, contrôle surprise !
— Mais madame, vous l''aviez annoncé la semaine dernière !
— Justement. La surprise, c''est que je le fais vraiment.
Au fond de la classe, Théo lève la main :
— Et nous, pour vous faire une surprise aussi, on peut rendre une copie blanche ?', 'non', '2007-04-03 09:43:10');
INSERT INTO a_pour_mot_cle VALUES (55, 7);

INSERT INTO blague VALUES (56, 'La hotline', '— Service technique, bonjour.
— Bonjour, mon ordinateur ne marche plus du tout.
— Avez-vous essayé de l''éteindre et de le rallumer ?
— Oui : l''ordinateur, l''écran, la lampe de bureau et même le grille-pain.
— Le grille-pain ?
— Oui, pour être sûr. Ils sont tous branchés sur la même multiprise.
— Et la multiprise, elle est bien allumée ?
Un long silence.
— Je vous rappelle demain.', 'non', '2007-04-11 23:04:59');
INSERT INTO a_pour_mot_cle VALUES (56, 5);

INSERT INTO blague VALUES (57, 'Toto revient de la pêche', 'Toto rentre de la pêche avec son grand-père.
— Alors, demande sa mère, vous avez pris beaucoup de poissons ?
— Pas un seul.
— Quel dommage ! Vous avez perdu votre journée.
— Pas du tout ! Papi a pris beaucoup de temps pour m''expliquer pourquoi les poissons ne mordaient pas : le vent, la lune, la température de l''eau... Demain, il m''explique pourquoi ils ne mordaient pas non plus l''année dernière.', 'non', '2007-04-17 17:05:56');
INSERT INTO a_pour_mot_cle VALUES (57, 2);
INSERT INTO a_pour_mot_cle VALUES (57, 8);

INSERT INTO blague VALUES (58, 'La vue sur la mer', '— L''addition, s''il vous plaît.
— Voilà, monsieur : quatre-vingt-cinq euros.
— Quatre-vingt-cinq euros pour deux cafés ?
— Les cafés, c''est cinq euros. Le reste, c''est pour la vue sur la mer.
— Mais il fait nuit noire, on ne voit rien !
— La mer est là quand même, monsieur. On ne va pas la rembourser parce que vous ne l''avez pas regardée.', 'non', '2007-04-18 10:39:26');
INSERT INTO a_pour_mot_cle VALUES (58, 11);
INSERT INTO a_pour_mot_cle VALUES (58, 12);

INSERT INTO blague VALUES (59, 'Une demoiselle musicienne', 'Monsieur et Madame Nette ont une fille qui joue dans la fanfare du village. Elle répète tous les soirs dans sa chambre, fenêtre ouverte, et les voisins ont dû acheter des bouchons d''oreilles pour dormir.
Comment s''appelle-t-elle ?
Claire. Claire Nette.', 'non', '2007-04-26 21:49:19');
INSERT INTO a_pour_mot_cle VALUES (59, 10);

INSERT INTO blague VALUES (60, 'Les questions de Léa', 'Ma fille de cinq ans m''a posé aujourd''hui quatre-vingt-douze questions. Pourquoi le ciel est bleu, pourquoi les poissons ne se noient pas, pourquoi on ne peut pas manger de glace au petit déjeuner, pourquoi papa ronfle...
Le soir, épuisée, je lui ai demandé :
— Et toi, tu n''as jamais de réponses ?
— Si, maman. Mais c''est pour ça que je pose des questions : pour vérifier si tu as les mêmes.', 'non', '2007-05-06 22:37:58');
INSERT INTO a_pour_mot_cle VALUES (60, 8);

INSERT INTO blague VALUES (61, 'Le poireau de l''informaticien', 'Quel est le légume préféré des informaticiens ?
Le poireau, évidemment. Ils font le poireau devant l''écran pendant chaque mise à jour, pendant chaque redémarrage, et encore pendant que le technicien cherche pourquoi la mise à jour a tout cassé. Les jours de grosse panne, ils passent même directement à la soupe.', 'non', '2007-05-08 14:50:14');
INSERT INTO a_pour_mot_cle VALUES (61, 5);
INSERT INTO a_pour_mot_cle VALUES (61, 6);

INSERT INTO blague VALUES (62, 'Le médecin de garde', 'À trois heures du matin, le téléphone sonne chez le médecin de garde.
— Docteur, venez vite, mon fils de six ans a avalé une pièce d''un euro !
— Il respire normalement ?
— Oui, il dort comme un bébé.
— Alors ce n''est pas urgent. Pour l''instant, laissez-le dormir et surveillez-le demain.
— Et si la pièce ne ressort pas ?
— Considérez que c''est son argent de poche de la semaine.', 'non', '2007-06-27 09:56:51');
INSERT INTO a_pour_mot_cle VALUES (62, 3);
INSERT INTO a_pour_mot_cle VALUES (62, 8);

INSERT INTO blague VALUES (63, 'Le mille-pattes et les chaussures', 'Un mille-pattes entre dans un magasin de chaussures.
— Bonjour, je voudrais une paire de baskets, pointure 12.
— Une seule paire ?
— Oui, pour commencer. Si elles sont confortables, je reviendrai pour les quatre cent quatre-vingt-dix-neuf autres.
Le vendeur a aussitôt appelé son patron, puis son banquier, puis chez lui pour prévenir qu''il rentrerait tard.', 'non', '2007-07-08 21:37:12');
INSERT INTO a_pour_mot_cle VALUES (63, 1);
INSERT INTO a_pour_mot_cle VALUES (63, 12);

INSERT INTO blague VALUES (64, 'Toto et le portable', '— Toto, cite-moi une invention importante de ces dernières années.
— Le téléphone portable, madame.
— Très bien. Et pourquoi est-ce si important ?
— Parce qu''avant, quand maman demandait si j''avais fini mes devoirs, il fallait que je sois à la maison pour répondre oui. Maintenant, je peux le dire depuis le square.', 'non', '2007-07-21 14:35:26');
INSERT INTO a_pour_mot_cle VALUES (64, 2);
INSERT INTO a_pour_mot_cle VALUES (64, 5);

INSERT INTO blague VALUES (65, 'Le nageur du dimanche', 'Mon oncle s''est mis à la natation pour garder la ligne. Il va à la piscine tous les dimanches et fait trois longueurs, pas une de plus.
Après chaque longueur, il mange un croissant, pour récupérer. Après la troisième, il en mange deux, pour fêter l''effort.
Ça fait un an qu''il nage, et il a pris quatre kilos. Il dit que c''est du muscle. Nous, on attend toujours la fin de la blague.', 'non', '2007-08-03 20:48:55');
INSERT INTO a_pour_mot_cle VALUES (65, 9);
INSERT INTO a_pour_mot_cle VALUES (65, 8);

INSERT INTO blague VALUES (66, 'Le calendrier anxieux', 'Pourquoi le calendrier est-il toujours si anxieux en décembre ?
Parce que ses jours sont comptés. Il perd une feuille chaque matin et il sait très bien que, le premier janvier, on va le remplacer par un plus jeune, avec de plus belles photos de chatons. Pour se consoler, il se dit qu''il finira peut-être en marque-page.', 'non', '2007-08-04 23:51:41');
INSERT INTO a_pour_mot_cle VALUES (66, 6);

INSERT INTO blague VALUES (67, 'Une famille de campeurs', 'Monsieur et Madame Ravane ont un fils qui adore le camping. Tous les étés, il part sur les routes avec sa maison accrochée derrière la voiture et il ralentit la circulation sur des kilomètres. Sur l''autoroute des vacances, tout le monde le connaît.
Comment s''appelle-t-il ?
Carl. Carl Ravane.', 'non', '2007-08-07 09:54:23');
INSERT INTO a_pour_mot_cle VALUES (67, 10);

INSERT INTO blague VALUES (68, 'Le bulletin du grenier', 'Toto rentre de l''école et tend un vieux bulletin jauni à son père.
— « Élève distrait, bavard, ne fait jamais ses devoirs. » Toto, tu peux m''expliquer ça ?
— C''est le tien, papa, je l''ai trouvé au grenier.
— Et le tien, où est-il ?
— Je le garde pour demain. Je me suis dit que pour toi, ce serait moins dur de lire les deux l''un après l''autre.', 'non', '2007-09-11 13:43:37');
INSERT INTO a_pour_mot_cle VALUES (68, 2);
INSERT INTO a_pour_mot_cle VALUES (68, 8);

INSERT INTO blague VALUES (69, 'Les moutons fatigués', 'Pourquoi les moutons ont-ils toujours l''air fatigués ?
Parce que chaque nuit, des millions de gens les comptent pour s''endormir. Les pauvres bêtes doivent sauter la barrière jusqu''au petit matin, une par une, sans jamais se tromper dans l''ordre. Et quand vient enfin leur tour de dormir, ils n''ont plus personne à compter.', 'non', '2007-10-03 18:25:07');
INSERT INTO a_pour_mot_cle VALUES (69, 6);
INSERT INTO a_pour_mot_cle VALUES (69, 1);

INSERT INTO blague VALUES (70, 'La mémoire de mon ordinateur', 'Le vendeur m''a assuré que mon nouvel ordinateur portable avait une mémoire énorme, bien plus grande que celle de l''ancien.
C''est vrai : il se souvient de tous les sites que j''ai visités, de tous les mots de passe que j''ai tapés et de toutes les fautes d''orthographe que j''ai faites depuis un an.
Le seul problème, c''est que moi, je ne me souviens plus où je l''ai posé. Pour le retrouver, j''attends qu''il fasse du bruit pour une mise à jour.', 'non', '2007-12-24 18:32:10');
INSERT INTO a_pour_mot_cle VALUES (70, 5);
INSERT INTO a_pour_mot_cle VALUES (70, 12);

INSERT INTO blague VALUES (71, 'Le menu enfant', '— Je voudrais le menu enfant, s''il vous plaît.
— Pour quel âge ?
— Quarante-deux ans.
— Monsieur, le menu enfant est réservé aux moins de dix ans.
— Je sais, mais il y a un jouet dans la boîte et mon fils a eu le dernier. Pour avoir la paix à la maison, il m''en faut un aussi.', 'non', '2008-03-03 08:45:05');
INSERT INTO a_pour_mot_cle VALUES (71, 11);
INSERT INTO a_pour_mot_cle VALUES (71, 8);

INSERT INTO blague VALUES (72, 'Un fils qui n''a jamais fini', 'Monsieur et Madame Pafini ont un fils qui ne termine jamais rien : ni ses devoirs, ni son assiette, ni ses phrases. Quand on lui demande s''il a rangé sa chambre, il répond toujours la même chose, et c''est aussi son nom.
Comment s''appelle-t-il ?
Jean. Jean Pafini.', 'non', '2008-04-09 11:47:25');
INSERT INTO a_pour_mot_cle VALUES (72, 10);

INSERT INTO blague VALUES (73, 'Le GPS têtu', 'Mon nouveau GPS a beaucoup de caractère.
Au premier carrefour, il m''a dit : « Tournez à droite. » J''ai tourné à gauche.
Il a soupiré : « Faites demi-tour dès que possible. » J''ai continué tout droit.
Au bout de dix kilomètres, il a simplement annoncé : « Très bien. Débrouillez-vous. » Puis il m''a emmené à la plage pour me punir, à trois cents kilomètres de chez moi.', 'non', '2008-04-20 22:47:57');
INSERT INTO a_pour_mot_cle VALUES (73, 12);
INSERT INTO a_pour_mot_cle VALUES (73, 5);

INSERT INTO blague VALUES (74, 'La leçon de vélo', 'Papa apprend à son fils à faire du vélo sans les petites roues.
— N''aie pas peur, je te tiens, je ne te lâche pas !
Le petit pédale, pédale, traverse tout le parc, fait le tour du bassin, revient...
— Papa, tu me tiens toujours ?
— Bien sûr !
— Alors pourquoi tu es assis sur le banc, là-bas ?
C''est à ce moment-là, pour la première fois de la journée, qu''il est tombé.', 'non', '2008-04-21 19:01:56');
INSERT INTO a_pour_mot_cle VALUES (74, 8);
INSERT INTO a_pour_mot_cle VALUES (74, 9);

INSERT INTO blague VALUES (75, 'Les deux bougies', 'Sur un gâteau d''anniversaire, deux bougies discutent.
— Tu as entendu ? Ils chantent. Ils vont bientôt souffler.
— Ne t''inquiète pas, c''est comme ça chaque année. Ils chantent faux, ils soufflent, on fume un peu, et on nous range dans le tiroir pour l''an prochain.
— Et le gâteau ?
— Le gâteau, lui, on ne le revoit jamais.', 'non', '2008-05-03 11:59:45');
INSERT INTO a_pour_mot_cle VALUES (75, 12);

INSERT INTO blague VALUES (76, 'Le nouveau vendeur', 'Un homme se présente pour un poste de vendeur.
— Avez-vous de l''expérience dans la vente ?
— Énormément. L''année dernière, j''ai vendu ma voiture, mon canapé, mon vélo et ma collection de timbres.
— Impressionnant. Et pour quelle raison ?
— Pour payer mon loyer. Je n''avais pas de travail, justement.', 'non', '2008-05-20 08:16:45');
INSERT INTO a_pour_mot_cle VALUES (76, 4);

INSERT INTO blague VALUES (77, 'Les supporters fidèles', 'Un supporter téléphone au stade.
— Bonjour, il reste des places pour le match de dimanche ?
— Combien vous en voulez ?
— Combien vous en avez ?
— Toutes, monsieur. Si vous venez avec vos cousins, on pourra même faire une ola.', 'non', '2008-05-25 20:34:47');
INSERT INTO a_pour_mot_cle VALUES (77, 9);

INSERT INTO blague VALUES (78, 'Une fille pleine d''énergie', 'Monsieur et Madame Mine ont une fille qui fait du judo le lundi, de la natation le mardi, du basket le mercredi, de la danse le jeudi et de l''athlétisme le vendredi. Le samedi, pour se reposer, elle fait du vélo.
Comment s''appelle-t-elle ?
Vita. Vita Mine.', 'non', '2008-05-31 18:47:11');
INSERT INTO a_pour_mot_cle VALUES (78, 10);
INSERT INTO a_pour_mot_cle VALUES (78, 9);

INSERT INTO blague VALUES (79, 'La météo optimiste', 'Le présentateur météo de la télévision locale est connu pour son optimisme à toute épreuve.
— Pour aujourd''hui, c''était un peu raté, je vous l''accorde. Mais demain, il fera un temps idéal pour les escargots, les canards et les vendeurs de parapluies. Et après-demain, une journée parfaite pour ceux qui aiment la neige fondue. Pour les autres, je recommande un bon livre et un chocolat chaud.', 'non', '2008-06-27 18:42:00');
INSERT INTO a_pour_mot_cle VALUES (79, 12);
